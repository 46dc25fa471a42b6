#pragma once

#include "engine/base/Clock.h"

#include <string>
#include <string_view>
#include <vector>

namespace lk {

// A line of dialogue, timed for typing. "{0.5}" is a pause of that many seconds and is not shown; braces
// around anything else are plain text. Colour tags are kept, and take no time.
class TypedLine {
public:
    TypedLine() = default;
    TypedLine(std::string_view source, Seconds perCharacter);

    // Without the pause markers.
    const std::string& Text() const { return m_Text; }
    Seconds Duration() const { return m_Duration; }

    // How many characters have appeared by then.
    std::size_t CountAt(Seconds time) const;

    // The line at that time. What is still to come is there but invisible, so that no word jumps to the next row.
    std::string TextAt(Seconds time) const;

private:
    std::string m_Text;
    std::u32string m_Characters;
    std::vector<Seconds> m_AppearsAt;
    Seconds m_Duration{0};
};

} // namespace lk
