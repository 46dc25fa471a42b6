#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lk {

enum class FontFamily { Sans, Serif };

// One glyph chosen by the shaper. Measures are in ems, so they hold at any size.
struct ShapedGlyph {
    uint32_t id = 0;
    int character = 0; // index of the first character that it stands for
    float advance = 0;
    float offsetX = 0;
    float offsetY = 0;
};

// The coverage of one glyph, top row first. `left` and `top` lead from the pen to its top left corner, y up.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<uint8_t> coverage;
};

// One weight of one of the system's Noto CJK typefaces, which cover every script that the game is written in.
// If the file is missing, that is one error line and the font has no glyphs.
class Font {
public:
    static Font& Get(FontFamily family = FontFamily::Sans, bool bold = false);

    static std::string FileOf(FontFamily family, bool bold);

    // Picks the regional forms of Han characters: "zh", "zh-TW" or "ja". Anything else reads as "zh".
    static void SetLanguage(std::string_view language);
    // Changes whenever text that was shaped before must be shaped again.
    static int Revision();

    Font(FontFamily family, bool bold);
    ~Font();

    std::vector<ShapedGlyph> Shape(std::u32string_view text, size_t first, size_t count);
    // `stroke` widens the glyph on every side by that many pixels.
    GlyphBitmap Rasterise(uint32_t glyph, int pixelSize, int stroke = 0);

private:
    struct Faces;
    std::unique_ptr<Faces> m_Faces;
};

} // namespace lk
