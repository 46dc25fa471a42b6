#pragma once

#include "engine/base/Clock.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lk {

// A line of dialogue taken apart for typing. "{0.5}" is a pause of that many seconds and is not shown;
// braces around anything else are plain text. Colour tags are kept, but are not typed.
class TypedLine {
public:
    TypedLine() = default;
    explicit TypedLine(std::string_view source);

    // In visible characters.
    int Length() const { return static_cast<int>(m_Ends.size()); }
    bool HasPauses() const { return !m_Pauses.empty(); }

    // The whole line with its tags, and without them.
    const std::string& Text() const { return m_Text; }
    const std::string& PlainText() const { return m_PlainText; }

    // The line with all but its first `count` characters made invisible, so that it wraps as the whole will.
    std::string Reveal(int count) const;

    // The pause written after the first `count` characters.
    std::optional<Seconds> PauseAfter(int count) const;

private:
    struct End {
        std::size_t text;
        std::size_t plainText;
        int openTags;
    };

    struct Pause {
        int after;
        Seconds duration;
    };

    std::string m_Text;
    std::string m_PlainText;
    std::vector<End> m_Ends;
    std::vector<Pause> m_Pauses;
};

} // namespace lk
