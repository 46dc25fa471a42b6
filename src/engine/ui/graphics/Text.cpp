/*
 * Turns a string into glyph quads in three cached stages: shaping the text, arranging it in the
 * node's rectangle, and building a mesh from atlas glyphs. Dropping one stage drops those after
 * it, and each is redone only when it is next asked for, so setters merely reset. Layout() serves
 * both the mesh and the character boxes, while PreferredSize arranges the same shaped text
 * separately and keeps just the sizes. Drawing chooses the pixel density from the zoom, and the
 * mesh stage uses it to pick glyph sizes.
 */
#include "engine/ui/graphics/Text.h"

#include "engine/text/GlyphAtlas.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/graphics/Mesh.h"

#include <algorithm>

namespace lk {

namespace {

constexpr float kLargestGlyphPixels = 256;

// Text that is scaled up is rasterised larger, in steps of half an octave so that a zoom needs only a few sizes.
float RasterZoom(float zoom)
{
    // Lets glyphs be stretched by up to about 7% before the next step is taken: zoom 1.5 gives
    // 2^0.5 = 1.41, zoom 2 gives 2.
    constexpr float kSlack = 0.2f;
    return zoom <= 1 ? 1 : std::exp2(std::ceil(2 * std::log2(zoom) - kSlack) / 2);
}

} // namespace

void Text::Describe(Class<Text>& c)
{
    c.Field("text", &Text::m_Text);
    c.Field("font_size", &Text::m_FontSize);
    c.Field("font", &Text::m_Family);
    c.Field("bold", &Text::m_Bold);
    c.Field("rich", &Text::m_Rich);
    c.Field("align", &Text::m_Align);
    c.Field("wrap", &Text::m_Wraps);
    c.Field("line_spacing", &Text::m_LineSpacing);
    c.Field("letter_spacing", &Text::m_LetterSpacing);
    c.Field("best_fit", &Text::m_BestFit);
    c.Field("min_size", &Text::m_MinSize);
    c.Field("max_size", &Text::m_MaxSize);
    c.Field("outline", &Text::m_OutlineWidth);
    c.Field("outline_color", &Text::m_OutlineColor);
    c.Field("shadow", &Text::m_ShadowOffset);
    c.Field("shadow_color", &Text::m_ShadowColor);
    c.Method("SetText", &Text::SetText);
}

void Text::SetBestFitRange(int minSize, int maxSize)
{
    Rearrange(m_MinSize, minSize);
    Rearrange(m_MaxSize, maxSize);
}

std::optional<float> Text::PreferredSize(int axis)
{
    // Comes before the test of m_Measure, because a new font revision resets it in here.
    const ShapedText& shaped = Shaped();
    if (!m_Measure) {
        TextStyle unwrapped = Style();
        unwrapped.wrap = false;
        // Whole units, so that a box which takes this width through its anchors is never a hair too narrow.
        m_Measure = Measure{.width = std::ceil(shaped.Arrange(unwrapped, {}).size.x)};
    }
    if (axis == 0)
        return m_Measure->width;

    // A new measure has no wrapWidth, so the first request for a height always arranges the text.
    // After that only another width does.
    if (const float width = GetNode().Size().x; m_Measure->wrapWidth != width) {
        m_Measure->wrapWidth = width;
        m_Measure->height = shaped.Arrange(Style(), {{0, 0}, {width, 0}}).size.y;
    }
    return m_Measure->height;
}

const TextLayout& Text::Layout()
{
    const ShapedText& shaped = Shaped();
    // The layout is kept per rectangle; an empty m_LayoutRect differs from any rectangle and
    // forces a new one.
    if (const Rect rect = GetNode().LocalRect(); m_LayoutRect != rect) {
        m_LayoutRect = rect;
        m_Layout = ShrinksToFit() ? shaped.ArrangeToFit(Style(), rect, m_MinSize, m_MaxSize.value_or(m_FontSize))
                                  : shaped.Arrange(Style(), rect);
    }
    return m_Layout;
}

std::optional<Rect> Text::CharacterRect(int index)
{
    const std::vector<PlacedGlyph>& glyphs = Layout().glyphs;
    // The search runs from the back for the last glyph at or before the index. With glyphs for
    // characters 0, 1 and 3, index 2 gives the box of 1 and index 9 that of 3.
    const auto glyph = std::find_if(glyphs.rbegin(), glyphs.rend(),
                                    [index](const PlacedGlyph& each) { return each.character <= index; });
    return glyph == glyphs.rend() ? std::nullopt : std::optional(PlaceGlyph(glyph->cell));
}

void Text::Draw(DrawList& list, Paint paint)
{
    // Called for its side effect: after a change of fonts it drops the old layout and mesh before
    // anything is drawn.
    Shaped();
    const float pixels = PixelsPerScreenUnit();
    const float zoom = std::max(glm::length(paint.toScreen[0]), glm::length(paint.toScreen[1]));
    ChangeMesh(m_PixelsPerUnit, pixels * RasterZoom(zoom));

    // Unscaled text is put on whole pixels, where it is sharpest.
    constexpr float kExact = 0.001f;
    // At 2 pixels per unit, 10.3 becomes 20.6, then 21, then 10.5. The small addition sends a
    // position just under half a pixel the same way as one on it, so rounding errors do not make
    // the text jump.
    if (std::abs(paint.toScreen[0].x - 1) < kExact && std::abs(paint.toScreen[1].y - 1) < kExact)
        paint.toScreen[2] = glm::round(paint.toScreen[2] * pixels + kExact) / pixels;
    Graphic::Draw(list, paint);
}

TextStyle Text::Style() const
{
    return {.size = static_cast<float>(m_FontSize),
            .lineSpacing = m_LineSpacing,
            .letterSpacing = m_LetterSpacing,
            .alignment = ToShares(m_Align),
            .wrap = m_Wraps};
}

void Text::OnDisable()
{
    // A hidden text must not keep alive a glyph texture that the atlas has left behind.
    m_GlyphTexture.reset();
    // The mesh's texture coordinates belong to the texture just released.
    InvalidateMesh();
}

void Text::BuildMesh(Mesh& mesh)
{
    // If the atlas fills up half way, the glyphs before that lie on the old texture: the second try has room,
    // unless the text needs a larger atlas.
    for (int attempt = 0; attempt < 2 || GlyphAtlas::Shared().Grow(); ++attempt) {
        mesh.Clear();
        // Taken before any glyph is looked up, to be compared afterwards.
        m_GlyphTexture = GlyphAtlas::Shared().GetTexture();
        // Shadow, outline and fill go in from back to front. The shadow has the outline's stroke
        // too, so it matches the whole shape.
        if (m_ShadowOffset != Vec2(0))
            AddGlyphs(mesh, m_OutlineWidth, m_ShadowOffset, m_ShadowColor);
        if (m_OutlineWidth > 0)
            AddGlyphs(mesh, m_OutlineWidth, {}, m_OutlineColor);
        AddGlyphs(mesh, 0, {}, std::nullopt);
        // The same texture as at the start means that all quads lie on it. From the third try on,
        // each one needs Grow to succeed.
        if (m_GlyphTexture == GlyphAtlas::Shared().GetTexture())
            break;
    }
}

void Text::AddGlyphs(Mesh& mesh, float stroke, Vec2 offset, std::optional<Color> color)
{
    const TextLayout& layout = Layout();
    // Also keeps the division below from dividing by zero.
    if (layout.fontSize <= 0)
        return;
    // Caps the glyph size: font size 200 at density 2 would need 400 pixels, so density drops to
    // 1.28 and gives 256.
    const float density = std::min(m_PixelsPerUnit, kLargestGlyphPixels / layout.fontSize);
    const int pixelSize = std::max(1, static_cast<int>(std::lround(layout.fontSize * density)));
    // Rounded up, so that a thin outline still gets a whole pixel.
    const int pixelStroke = static_cast<int>(std::ceil(stroke * density));

    for (const PlacedGlyph& glyph : layout.glyphs) {
        if (glyph.blank)
            continue;
        const GlyphAtlas::Entry entry = GlyphAtlas::Shared().Find(*glyph.font, glyph.id, pixelSize, pixelStroke);
        // The pen is rounded in glyph pixels and then taken back to units, so that glyph pixels
        // are not placed at fractions.
        const Vec2 pen = glm::round(glyph.pen * density);
        const Rect box = PlaceGlyph({(pen + entry.min) / density, (pen + entry.max) / density});
        mesh.AddQuad({box.min + offset, box.max + offset}, {entry.uvMin, entry.uvMax},
                     ToRgba8(color.value_or(glyph.color.value_or(GetColor().WithAlpha(1)))));
    }
}

void Text::OnColorChanged(Color before)
{
    // Alpha is left out of the vertices and reaches the drawing through Tint(), so a fade needs no
    // new mesh.
    if (before.WithAlpha(1) != GetColor().WithAlpha(1))
        InvalidateMesh();
}

const ShapedText& Text::Shaped()
{
    if (!m_Shaped || m_FontRevision != Font::Revision()) {
        // Noted before shaping, so that a revision which rises meanwhile causes another pass.
        m_FontRevision = Font::Revision();
        m_Shaped.emplace(m_Rich ? RichText::Parse(m_Text) : RichText::Plain(m_Text), m_Family, m_Bold);
        InvalidateLayout();
    }
    return *m_Shaped;
}

void Text::InvalidateLayout()
{
    // The shaped text stays, since size, wrapping and alignment only affect how it is arranged.
    m_Measure.reset();
    m_LayoutRect.reset();
    InvalidateMesh();
}

} // namespace lk
