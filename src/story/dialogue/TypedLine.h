#pragma once

#include "engine/base/Clock.h"

#include <string>
#include <string_view>
#include <vector>

namespace lk {

// A line of dialogue, timed for typing. "{0.5}" is a pause of that many seconds and is not shown; braces
// around anything else are plain text. Colour tags are kept.
//
// Each character that shows takes `perCharacter`, or in its place the pause that follows it. Tags take no time, so
// a coloured line types as fast as a plain one: "<color=#ff0000>ab</color>" types in 2 x `perCharacter`.
// A pause is known by the position, in Text() with its tags and counted in characters, of the character just before
// its marker. In "<color=#ff0000>ab</color>{1}c" that is 24, the end of the closing tag, and the pause comes after
// "b". A marker that opens the line is at -1 and pauses before the first character.
class TypedLine {
public:
    struct Pause {
        int index;
        Seconds seconds;
        std::string marker; // as written
    };

    TypedLine() = default;
    TypedLine(std::string_view source, Seconds perCharacter);

    // Without the pause markers.
    const std::string& Text() const { return m_Text; }
    Seconds Duration() const { return m_Duration; }
    const std::vector<Pause>& Pauses() const { return m_Pauses; }

    // How many characters have appeared by then.
    std::size_t CountAt(Seconds time) const;

    // The line at that time. What is still to come is there but invisible, so that no word jumps to the next row.
    std::string TextAt(Seconds time) const;

private:
    std::string m_Text;
    std::u32string m_Characters;
    std::vector<Seconds> m_AppearsAt;
    std::vector<Pause> m_Pauses;
    Seconds m_Duration{0};
};

} // namespace lk
