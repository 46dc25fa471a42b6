/*
 * Reads markup in one forward pass that yields characters and keeps a stack of open tags, whose
 * top gives the current style. Parse collects each character with its style, while RichTextPrefix
 * stops early and closes what is still open, so both agree on what counts as a character.
 */
#include "engine/text/RichText.h"

#include "engine/base/Utf8.h"

namespace lk {

namespace {

constexpr std::string_view kColorOpen = "<color=";
constexpr std::string_view kColorClose = "</color>";
constexpr std::string_view kBoldOpen = "<b>";
constexpr std::string_view kBoldClose = "</b>";

// Walks marked-up text one character at a time and keeps track of the tags that are open.
class MarkupReader {
public:
    explicit MarkupReader(std::string_view markup)
        : m_Markup(markup)
    {
    }

    std::optional<char32_t> Next()
    {
        // Several tags can stand together. A '<' that starts no valid tag is left in place and
        // comes out as a character.
        while (TakeTag()) {}
        if (m_Position >= m_Markup.size())
            return std::nullopt;
        return Utf8::Next(m_Markup, m_Position);
    }

    CharacterStyle Style() const { return m_Open.empty() ? CharacterStyle{} : m_Open.back().style; }

    std::string ReadSoFar() const
    {
        std::string text(m_Markup.substr(0, m_Position));
        for (auto tag = m_Open.rbegin(); tag != m_Open.rend(); ++tag)
            text += tag->closer;
        return text;
    }

private:
    struct OpenTag {
        std::string_view closer;
        CharacterStyle style;
    };

    bool TakeTag()
    {
        const std::string_view rest = m_Markup.substr(m_Position);
        if (!rest.starts_with('<') || rest.find('>') == std::string_view::npos)
            return false;
        const std::string_view tag = rest.substr(0, rest.find('>') + 1);
        if (!Apply(tag))
            return false;
        m_Position += tag.size();
        return true;
    }

    // Returns false with the stack untouched, so that the tag is read as text. Only the innermost
    // tag can be closed: in "<b><color=red>x</b>" the "</b>" is text. Each entry holds the outer
    // style plus its own change, so popping brings the outer one back.
    bool Apply(std::string_view tag)
    {
        CharacterStyle style = Style();
        if (tag == kBoldOpen) {
            style.bold = true;
            m_Open.push_back({kBoldClose, style});
        } else if (tag.starts_with(kColorOpen)) {
            // "<color=red>" has 11 characters; without the 7 in front and the '>' that leaves
            // "red".
            const std::string_view value = tag.substr(kColorOpen.size(), tag.size() - kColorOpen.size() - 1);
            style.color = Color::Parse(value == "red" ? "#ff0000" : value);
            if (!style.color)
                return false;
            m_Open.push_back({kColorClose, style});
        } else if (!m_Open.empty() && tag == m_Open.back().closer) {
            m_Open.pop_back();
        } else {
            return false;
        }
        return true;
    }

    std::string_view m_Markup;
    size_t m_Position = 0;
    std::vector<OpenTag> m_Open;
};

} // namespace

RichText RichText::Parse(std::string_view markup)
{
    RichText text;
    MarkupReader reader(markup);
    while (const auto character = reader.Next()) {
        text.characters += *character;
        text.styles.push_back(reader.Style());
    }
    return text;
}

RichText RichText::Plain(std::string_view text)
{
    RichText plain{Utf8::Decode(text), {}};
    plain.styles.resize(plain.characters.size());
    return plain;
}

std::string RichTextPrefix(std::string_view markup, size_t count)
{
    MarkupReader reader(markup);
    // The count is tested first, since Next would consume one more character. For "<b>ab</b>" and
    // a count of 1 the result is "<b>a</b>".
    while (count > 0 && reader.Next())
        --count;
    return reader.ReadSoFar();
}

} // namespace lk
