/*
 * Lowers A to Z byte by byte, so the bytes of other UTF-8 letters pass unchanged.
 */
#include "engine/base/Ascii.h"

namespace lk {

std::string ToLower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
    }
    return lower;
}

} // namespace lk
