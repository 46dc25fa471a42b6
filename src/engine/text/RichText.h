#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lk {

// What the tags around a character ask for.
struct CharacterStyle {
    std::optional<Color> color;
    bool bold = false;

    bool operator==(const CharacterStyle&) const = default;
};

// Text with its tags taken out: <color=#RRGGBB> ... </color> and <b> ... </b>. Anything else in angle brackets is
// ordinary text, and a tag that is never closed lasts to the end.
struct RichText {
    std::u32string characters;
    std::vector<CharacterStyle> styles; // one for each character

    static RichText Parse(std::string_view markup);
    static RichText Plain(std::string_view text);
};

// The start of `markup` up to `count` characters, with its open tags closed. Tags do not count.
std::string RichTextPrefix(std::string_view markup, size_t count);

} // namespace lk
