#pragma once

#include "engine/base/Math.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"

#include <optional>
#include <vector>

namespace lk {

struct TextStyle {
    float size = 28;
    float lineSpacing = 1;
    float letterSpacing = 0; // in ems
    Vec2 alignment{0, 1};    // where the text sits in its box: (0, 0) is bottom left and (1, 1) top right
    bool wrap = true;
    bool squareCells = false; // every character takes at least one em
};

struct PlacedGlyph {
    Font* font = nullptr;
    uint32_t id = 0;
    int character = 0;
    Vec2 pen{};
    Rect cell; // as wide as its advance and one em high
    std::optional<Color> color;
    bool blank = false;
};

// Text set in a box, in the box's own space.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    float fontSize = 0;
    Vec2 size{}; // the widest line by all the lines
    int lines = 0;
    int visibleLines = 0;      // those that lie wholly inside the box
    int visibleCharacters = 0; // those on visible lines, line breaks included
    bool splitsWord = false;   // a word was wider than the box

    bool Fits() const { return visibleLines == lines && !splitsWord; }
};

// Text turned into glyphs and break opportunities. That is the costly step and does not depend on size or box, so
// one of these can be arranged many times.
class ShapedText {
public:
    ShapedText() = default;
    ShapedText(const RichText& text, FontFamily family, bool bold);

    int CharacterCount() const { return m_CharacterCount; }

    TextLayout Arrange(const TextStyle& style, const Rect& box) const;
    // Arranges at the largest whole size of the range that fits, or else at the smallest.
    TextLayout ArrangeToFit(TextStyle style, const Rect& box, int minSize, int maxSize) const;

private:
    enum class Kind { Ink, Space, LineEnd };

    struct Glyph : ShapedGlyph {
        Font* font;
        std::optional<Color> color;
        Kind kind;
        bool mayStartLine;
    };

    struct Line {
        size_t first = 0;
        size_t end = 0;
        float width = 0; // without the spaces at its end
        bool splitsWord = false;
    };

    static float Advance(const Glyph& glyph, const TextStyle& style);
    Line TakeLine(size_t first, const TextStyle& style, float maxWidth) const;
    std::vector<Line> BreakLines(const TextStyle& style, float maxWidth) const;
    void AvoidOrphan(Line& above, Line& last, const TextStyle& style, float maxWidth) const;
    void Place(const Line& line, const TextStyle& style, Vec2 pen, TextLayout& layout) const;

    std::vector<Glyph> m_Glyphs;
    int m_CharacterCount = 0;
};

} // namespace lk
