/*
 * Shapes text once into a flat list of glyphs, then sets that list into boxes at any size. The
 * constructor shapes each run of equal style and marks where lines may start. Arrange has
 * BreakLines cut the list into lines that follow each other without gaps, and Place puts their
 * glyphs down with y pointing up. ArrangeToFit repeats Arrange at smaller sizes without shaping
 * again.
 */
#include "engine/text/TextLayout.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace lk {

namespace {

// In ems. The em square of a Han character is centred in its line.
constexpr float kLineHeight = 1.3f;
constexpr float kDescent = 0.12f;
// The line leaves 0.15 em above the em square, whose top is 0.88 em over the baseline, which makes
// 1.03 em.
constexpr float kBaselineFromTop = (kLineHeight + 1) / 2 - kDescent;

// A box that was sized from the text's own measure must hold it despite rounding.
constexpr float kTolerance = 0.01f;

icu::BreakIterator& LineBreaker()
{
    // One iterator serves all calls and keeps referring to the last text it was given, so
    // FindBreaks must set a new one before each use.
    static const auto breaker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status))
            throw std::runtime_error("The rules for breaking lines cannot be loaded");
        return made;
    }();
    return *breaker;
}

// For each character, whether a line may start with it.
std::vector<bool> FindBreaks(std::u32string_view text)
{
    const auto utf16 =
        icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()), static_cast<int32_t>(text.size()));
    icu::BreakIterator& breaker = LineBreaker();
    breaker.setText(utf16);

    std::vector<bool> breaks(text.size());
    int32_t next = breaker.first();
    int32_t unit = 0;
    // ICU counts UTF-16 units, so a character above U+FFFF moves `unit` on by 2 but `i` by 1.
    for (size_t i = 0; i < text.size(); unit += U16_LENGTH(text[i]), ++i) {
        breaks[i] = unit == next;
        if (breaks[i])
            next = breaker.next();
    }
    return breaks;
}

} // namespace

ShapedText::ShapedText(const RichText& text, FontFamily family, bool bold)
    : m_CharacterCount(static_cast<int>(text.characters.size()))
{
    if (text.characters.empty())
        return;

    // Found over the whole text, not run by run, so a change of style inside a word does not let a
    // line break there.
    const std::vector<bool> breaks = FindBreaks(text.characters);
    for (size_t first = 0, end = 0; first < text.characters.size(); first = end) {
        const CharacterStyle& style = text.styles.at(first);
        while (end < text.characters.size() && text.styles.at(end) == style)
            ++end;

        Font& font = Font::Get(family, bold || style.bold);
        for (ShapedGlyph shaped : font.Shape(text.characters, first, end - first)) {
            const auto character = static_cast<UChar32>(text.characters.at(shaped.character));
            const bool control = u_iscntrl(character);
            const Kind kind = character == '\n'                      ? Kind::LineEnd
                              : control || u_isWhitespace(character) ? Kind::Space
                                                                     : Kind::Ink;
            if (control && character != '\t')
                shaped.advance = 0;
            // One character may yield several glyphs. Only the first may start a line, which keeps
            // them together.
            const bool startsCluster = m_Glyphs.empty() || m_Glyphs.back().character != shaped.character;
            m_Glyphs.push_back({shaped, &font, style.color, kind, startsCluster && breaks.at(shaped.character)});
        }
    }
}

float ShapedText::Advance(const Glyph& glyph, const TextStyle& style)
{
    // Marks and control characters without an advance must not gain letter spacing or a square
    // cell. For others, a half-em letter of size 20 in square cells with 0.1 em of spacing takes
    // (1 + 0.1) * 20 = 22.
    if (glyph.advance == 0)
        return 0;
    const bool widened = style.squareCells && glyph.kind == Kind::Ink;
    return (std::max(glyph.advance, widened ? 1.f : 0.f) + style.letterSpacing) * style.size;
}

// `x` runs over all glyphs while `line.width` stops at the last inked one, so spaces may hang past
// the edge. If the glyphs of "ab cd" are 5 wide each and maxWidth is 20, "d" overflows and the
// line goes back to "ab " with a width of 10. A line overflows only once it has some width, so it
// holds at least one glyph and BreakLines comes to an end.
ShapedText::Line ShapedText::TakeLine(size_t first, const TextStyle& style, float maxWidth) const
{
    Line line{first, first};
    std::optional<Line> atLastBreak;
    for (float x = 0; line.end < m_Glyphs.size(); ++line.end) {
        const Glyph& glyph = m_Glyphs[line.end];
        if (glyph.kind == Kind::LineEnd) {
            ++line.end;
            break;
        }
        if (glyph.mayStartLine && line.width > 0)
            atLastBreak = line;

        x += Advance(glyph, style);
        if (glyph.kind == Kind::Space)
            continue;
        if (x > maxWidth + kTolerance && line.width > 0 && glyph.advance > 0) {
            line.splitsWord = true;
            return atLastBreak.value_or(line);
        }
        line.width = x;
    }
    return line;
}

std::vector<ShapedText::Line> ShapedText::BreakLines(const TextStyle& style, float maxWidth) const
{
    std::vector<Line> lines;
    for (size_t first = 0; first < m_Glyphs.size(); first = lines.back().end)
        lines.push_back(TakeLine(first, style, maxWidth));
    if (lines.size() > 1)
        AvoidOrphan(lines[lines.size() - 2], lines.back(), style, maxWidth);
    // Empty text, or text that ends in a line break, gets an empty line here, so there is at least
    // one line.
    if (m_Glyphs.empty() || m_Glyphs.back().kind == Kind::LineEnd)
        lines.push_back({m_Glyphs.size(), m_Glyphs.size()});
    return lines;
}

// Scripts that break anywhere can leave one character and its full stop alone on the last line.
void ShapedText::AvoidOrphan(Line& above, Line& last, const TextStyle& style, float maxWidth) const
{
    constexpr size_t kLongestOrphan = 2;
    constexpr float kEmsToHandDown = 2;
    if (last.end - last.first > kLongestOrphan || m_Glyphs[above.end - 1].kind != Kind::Ink)
        return;
    // With 12 Han characters of size 10 in a width of 100, lines of 10 and 2 become 8 and 4. The
    // old lines stay if the new ones would split a word, leave text over or make the last line the
    // wider one.
    const Line shorter = TakeLine(above.first, style, above.width - kEmsToHandDown * style.size);
    const Line longer = TakeLine(shorter.end, style, maxWidth);
    if (!shorter.splitsWord && longer.end == last.end && longer.width <= shorter.width) {
        above = shorter;
        last = longer;
    }
}

void ShapedText::Place(const Line& line, const TextStyle& style, Vec2 pen, TextLayout& layout) const
{
    for (size_t i = line.first; i < line.end; ++i) {
        const Glyph& glyph = m_Glyphs[i];
        const float advance = Advance(glyph, style);
        // Room added by square cells or letter spacing is split evenly between both sides of the
        // glyph.
        const Vec2 offset{glyph.offsetX * style.size + (advance - glyph.advance * style.size) / 2,
                          glyph.offsetY * style.size};
        const Vec2 corner{pen.x, pen.y - kDescent * style.size};
        layout.glyphs.push_back({glyph.font, glyph.id, glyph.character, pen + offset,
                                 Rect{corner, corner + Vec2(advance, style.size)}, glyph.color,
                                 glyph.kind != Kind::Ink});
        pen.x += advance;
    }
}

TextLayout ShapedText::Arrange(const TextStyle& style, const Rect& box) const
{
    const Vec2 room = box.Size();
    const std::vector<Line> lines = BreakLines(style, style.wrap ? room.x : std::numeric_limits<float>::max());
    const float lineHeight = kLineHeight * style.size;
    const float step = lineHeight * style.lineSpacing;

    TextLayout layout;
    layout.glyphs.reserve(m_Glyphs.size());
    layout.fontSize = style.size;
    layout.lines = static_cast<int>(lines.size());
    layout.size.y = lineHeight + step * static_cast<float>(layout.lines - 1);
    const float top = box.min.y + layout.size.y + (room.y - layout.size.y) * style.alignment.y;

    for (int row = 0; const Line& line : lines) {
        const float drop = step * static_cast<float>(row);
        const float left = box.min.x + (room.x - line.width) * style.alignment.x;
        Place(line, style, {left, top - drop - kBaselineFromTop * style.size}, layout);
        layout.size.x = std::max(layout.size.x, line.width);
        layout.splitsWord |= line.splitsWord;

        const bool inside = drop + lineHeight <= room.y + kTolerance && line.width <= room.x + kTolerance;
        // Only an unbroken run of lines from the first counts as visible. The index of the next
        // line's first character equals the number of characters before it.
        if (inside && layout.visibleLines == row) {
            ++layout.visibleLines;
            layout.visibleCharacters = line.end < m_Glyphs.size() ? m_Glyphs[line.end].character : m_CharacterCount;
        }
        ++row;
    }
    return layout;
}

TextLayout ShapedText::ArrangeToFit(TextStyle style, const Rect& box, int minSize, int maxSize) const
{
    // Line breaks change with the size, so each size is arranged anew. A minSize below 1 counts as
    // 1, and a maxSize below minSize is tried once.
    for (int size = maxSize;; --size) {
        style.size = static_cast<float>(size);
        TextLayout layout = Arrange(style, box);
        if (layout.Fits() || size <= std::max(minSize, 1))
            return layout;
    }
}

} // namespace lk
