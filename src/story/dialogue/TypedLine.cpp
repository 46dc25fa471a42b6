/*
 * The constructor splits a source line into shown text and pauses, then gives each character the
 * time at which it appears. CountAt and TextAt just read those times, so moments can be asked for
 * in any order. The duration includes the time after the last character.
 */
#include "story/dialogue/TypedLine.h"

#include "engine/base/Utf8.h"
#include "engine/text/RichText.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace lk {

namespace {

struct Marker {
    Seconds pause;
    std::size_t length;
};

std::optional<Marker> LeadingMarker(std::string_view text)
{
    if (!text.starts_with('{'))
        return std::nullopt;
    const std::size_t close = text.find_first_not_of("0123456789.", 1);
    if (close == std::string_view::npos || text[close] != '}')
        return std::nullopt;

    float seconds = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + close, seconds);
    // The number must fill the braces: "{1.2.3}" stops at the second dot and "{}" has no number,
    // so both stay plain text.
    if (error != std::errc() || end != text.data() + close)
        return std::nullopt;
    return Marker{Seconds(seconds), close + 1};
}

} // namespace

TypedLine::TypedLine(std::string_view source, Seconds perCharacter)
{
    // By the number of characters that show before them.
    std::map<std::size_t, Seconds> pauses;
    while (!source.empty()) {
        if (const std::optional<Marker> marker = LeadingMarker(source)) {
            pauses[RichText::Parse(m_Text).characters.size()] += marker->pause;
            const int before = static_cast<int>(Utf8::Length(m_Text)) - 1;
            m_Pauses.push_back({before, marker->pause, std::string(source.substr(0, marker->length))});
            source.remove_prefix(marker->length);
        } else {
            // Single bytes will do, as a brace never occurs inside a longer UTF-8 character.
            m_Text += source.front();
            source.remove_prefix(1);
        }
    }

    m_Characters = RichText::Parse(m_Text).characters;
    m_Duration = pauses[0];
    for (std::size_t count = 1; count <= m_Characters.size(); ++count) {
        // With 0.1 s per character, "a{1}b" gives the times 0 and 1 and a duration of 1.1 s.
        m_AppearsAt.push_back(m_Duration);
        m_Duration += pauses.contains(count) ? pauses[count] : perCharacter;
    }
}

std::size_t TypedLine::CountAt(Seconds time) const
{
    return std::ranges::upper_bound(m_AppearsAt, time) - m_AppearsAt.begin();
}

std::string TypedLine::TextAt(Seconds time) const
{
    const std::size_t count = CountAt(time);
    if (count == m_Characters.size())
        return m_Text;
    // The rest is added without its tags, so no colour of its own can make it visible.
    return RichTextPrefix(m_Text, count) + "<color=#00000000>" + Utf8::Encode(m_Characters.substr(count)) + "</color>";
}

} // namespace lk
