/*
 * Walks, builds and slices UTF-8 text by code point with the ICU macros. Next is the one decoder:
 * Decode, Length and Substring all step through it, so they agree on how malformed bytes are
 * counted. Append is its counterpart, and Encode calls it for each code point.
 */
#include "engine/base/Utf8.h"

#include <unicode/utf8.h>

#include <array>

namespace lk::Utf8 {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

std::size_t Skip(std::string_view text, std::size_t offset, std::size_t codePoints)
{
    for (; codePoints > 0 && offset < text.size(); --codePoints)
        Next(text, offset);
    return offset;
}

} // namespace

char32_t Next(std::string_view text, std::size_t& offset)
{
    UChar32 codePoint = 0;
    // Moves the offset by at least one byte even on malformed input, so the loops built on it end.
    U8_NEXT_OR_FFFD(text.data(), offset, text.size(), codePoint);
    return codePoint;
}

void Append(std::string& text, char32_t codePoint)
{
    // The unsafe macro below checks nothing, so values that UTF-8 cannot hold are replaced first.
    if (codePoint > 0x10FFFF || U_IS_SURROGATE(codePoint))
        codePoint = kReplacement;
    std::array<char, U8_MAX_LENGTH> bytes;
    std::size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, codePoint);
    text.append(bytes.data(), length);
}

std::u32string Decode(std::string_view text)
{
    std::u32string codePoints;
    for (std::size_t offset = 0; offset < text.size();)
        codePoints += Next(text, offset);
    return codePoints;
}

std::string Encode(std::u32string_view codePoints)
{
    std::string text;
    for (char32_t codePoint : codePoints)
        Append(text, codePoint);
    return text;
}

std::size_t Length(std::string_view text)
{
    std::size_t length = 0;
    for (std::size_t offset = 0; offset < text.size(); ++length)
        Next(text, offset);
    return length;
}

std::string_view Substring(std::string_view text, std::size_t first, std::size_t count)
{
    const std::size_t begin = Skip(text, 0, first);
    // Skip stops at the end of the text, so a count of npos takes the rest. For "añb", first 1 and
    // count 1 give bytes 1 to 3, the two bytes of "ñ".
    return text.substr(begin, Skip(text, begin, count) - begin);
}

std::string_view WithoutByteOrderMark(std::string_view text)
{
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.substr(text.starts_with(kMark) ? kMark.size() : 0);
}

} // namespace lk::Utf8
