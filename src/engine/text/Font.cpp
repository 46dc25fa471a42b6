/*
 * Turns text into glyph ids with HarfBuzz and glyph ids into coverage bitmaps with FreeType, both
 * reading one mapped font collection in place. Shape picks a face by the current region, while
 * Rasterise draws from the first face whatever the region, since the faces share their outlines.
 * All fonts share the region, and a change of it raises the revision, as glyphs shaped earlier may
 * show the old regional forms. A font that cannot be opened keeps no faces and gives empty
 * results.
 */
#include "engine/text/Font.h"

#include "engine/base/Logging.h"
#include "engine/base/MappedFile.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb.h>

#include <algorithm>
#include <array>
#include <optional>

namespace lk {

namespace {

constexpr std::string_view kFontFolder = "/usr/share/fonts/opentype/noto";
constexpr int kSubpixels = 64;
// Outlines lie scattered over 25 MB, and the system brings in 64 KB round each. Once drawn, they are not read again.
constexpr int kGlyphsPerRelease = 16;

// The faces of a Noto CJK collection share their outlines and differ in which one a character maps to.
enum Region { Japanese = 0, Simplified = 2, Traditional = 3, RegionCount };

Region g_Region = Simplified;
int g_Revision = 0;

// Positions in the result count from the start of `text`, as the clusters in the buffer do. Shape
// therefore passes the whole text, which also gives all its runs the same verdict on quotation
// marks.
std::vector<hb_feature_t> FeaturesFor(std::u32string_view text)
{
    // One glyph for each letter keeps typing, the caret and columns of text in step with the characters.
    std::vector<hb_feature_t> features{{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};

    // The Chinese faces make quotation marks and apostrophes a whole em wide, which tears Latin words apart.
    constexpr char32_t kFirstEastAsian = 0x2E80;
    const auto latin = std::ranges::count_if(text, [](char32_t each) { return each >= U'A' && each <= U'z'; });
    // A tie goes to the East Asian side. In “Hello”世界 five letters outnumber two Han characters,
    // and the marks themselves count for neither, so both marks become proportional.
    if (latin <= std::ranges::count_if(text, [](char32_t each) { return each >= kFirstEastAsian; }))
        return features;
    for (unsigned i = 0; i < text.size(); ++i) {
        if (text[i] >= U'‘' && text[i] <= U'”')
            features.push_back({HB_TAG('p', 'w', 'i', 'd'), 1, i, i + 1});
    }
    return features;
}

template <class T, auto Destroy>
using Owned = std::unique_ptr<T, decltype([](T* object) { Destroy(object); })>;

} // namespace

// Members are destroyed in reverse order, and this order relies on it: the stroker and the face go
// before their library, and the file goes last because blob and face point into its bytes without
// a copy.
struct Font::Faces {
    explicit Faces(const std::string& path)
        : file(path)
    {
    }

    MappedFile file;
    int glyphsRead = 0;
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec, FT_Done_Face> outlines;
    Owned<FT_StrokerRec_, FT_Stroker_Done> stroker;
    Owned<hb_blob_t, hb_blob_destroy> blob;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
    std::array<Owned<hb_font_t, hb_font_destroy>, RegionCount> shapers;

    bool Open()
    {
        const std::span<const std::byte> bytes = file.Bytes();
        blob.reset(hb_blob_create(reinterpret_cast<const char*>(bytes.data()), bytes.size(), HB_MEMORY_MODE_READONLY,
                                  nullptr, nullptr));
        FT_Library newLibrary = nullptr;
        if (bytes.empty() || FT_Init_FreeType(&newLibrary))
            return false;
        library.reset(newLibrary);

        FT_Face face = nullptr;
        if (FT_New_Memory_Face(newLibrary, reinterpret_cast<const FT_Byte*>(bytes.data()), std::ssize(bytes), 0, &face))
            return false;
        outlines.reset(face);

        FT_Stroker newStroker = nullptr;
        if (FT_Stroker_New(newLibrary, &newStroker))
            return false;
        stroker.reset(newStroker);
        return true;
    }

    hb_font_t* Shaper()
    {
        auto& shaper = shapers.at(g_Region);
        if (!shaper) {
            // A region's number is also the index of its face in the collection. The HarfBuzz font
            // holds its own reference to the face, so the local owner may let go.
            Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), g_Region));
            shaper.reset(hb_font_create(face.get()));
        }
        return shaper.get();
    }
};

Font& Font::Get(FontFamily family, bool bold)
{
    // Each Font is built in place and never moves, so references stay valid and GlyphAtlas can use
    // its address as a key. One that failed to open stays too, and is not tried again here.
    static std::array<std::array<std::optional<Font>, 2>, 2> fonts;
    auto& font = fonts.at(static_cast<size_t>(family)).at(bold);
    return font ? *font : font.emplace(family, bold);
}

void Font::SetLanguage(std::string_view language)
{
    const Region region = language == "ja" ? Japanese : language == "zh-TW" ? Traditional : Simplified;
    if (std::exchange(g_Region, region) != region)
        ++g_Revision;
}

int Font::Revision()
{
    return g_Revision;
}

std::string Font::FileOf(FontFamily family, bool bold)
{
    return fmt::format("{}/Noto{}CJK-{}.ttc", kFontFolder, family == FontFamily::Serif ? "Serif" : "Sans",
                       bold ? "Bold" : "Regular");
}

Font::Font(FontFamily family, bool bold)
{
    const std::string path = FileOf(family, bold);
    m_Faces = std::make_unique<Faces>(path);
    if (!m_Faces->Open()) {
        LogError("The font {} cannot be read. Install the package fonts-noto-cjk.", path);
        m_Faces.reset();
    }
}

Font::~Font() = default;

std::vector<ShapedGlyph> Font::Shape(std::u32string_view text, size_t first, size_t count)
{
    if (!m_Faces)
        return {};

    hb_font_t* shaper = m_Faces->Shaper();
    hb_buffer_t* buffer = m_Faces->buffer.get();
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()), first,
                        static_cast<int>(count));
    // Set before the guess below, which fills in just what is still unset, here the script.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // Named, so that the user's locale has no say: the face's own default forms are the ones wanted.
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
    hb_buffer_guess_segment_properties(buffer);

    const std::vector<hb_feature_t> features = FeaturesFor(text);
    hb_shape(shaper, buffer, features.data(), features.size());

    // The HarfBuzz font keeps its default scale, so positions are in font units: with 1000 units
    // per em, an advance of 500 becomes 0.5. After shaping, `codepoint` holds a glyph id.
    const auto em = static_cast<float>(hb_face_get_upem(hb_font_get_face(shaper)));
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, nullptr);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<ShapedGlyph> glyphs(hb_buffer_get_length(buffer));
    for (size_t i = 0; i < glyphs.size(); ++i) {
        glyphs[i] = {infos[i].codepoint, static_cast<int>(infos[i].cluster), places[i].x_advance / em,
                     places[i].x_offset / em, places[i].y_offset / em};
    }
    return glyphs;
}

GlyphBitmap Font::Rasterise(uint32_t glyph, int pixelSize, int stroke)
{
    if (!m_Faces)
        return {};

    if (++m_Faces->glyphsRead % kGlyphsPerRelease == 0)
        m_Faces->file.ReleasePages();

    FT_Face face = m_Faces->outlines.get();
    FT_Glyph shape = nullptr;
    if (FT_Set_Pixel_Sizes(face, 0, pixelSize) || FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)
        || FT_Get_Glyph(face->glyph, &shape))
        return {};

    if (stroke > 0) {
        // The radius is in 64ths of a pixel, so a stroke of 2 is passed as 128.
        FT_Stroker_Set(m_Faces->stroker.get(), stroke * kSubpixels, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        FT_Glyph_StrokeBorder(&shape, m_Faces->stroker.get(), false, true);
    }
    // On success this frees the outline and points `shape` at a bitmap glyph; on failure `shape`
    // is still the outline. Taking ownership afterwards frees the right one either way.
    const FT_Error failed = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true);
    const Owned<FT_GlyphRec, FT_Done_Glyph> owner(shape);
    if (failed)
        return {};

    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(shape);
    GlyphBitmap bitmap{
        static_cast<int>(drawn.bitmap.width), static_cast<int>(drawn.bitmap.rows), drawn.left, drawn.top, {}};
    for (int row = 0; row < bitmap.height; ++row) {
        // FreeType may pad its rows, so the source steps by pitch while the copy is packed at
        // `width` bytes a row, the stride that GlyphAtlas passes on.
        const uint8_t* start = drawn.bitmap.buffer + static_cast<ptrdiff_t>(row) * drawn.bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), start, start + bitmap.width);
    }
    return bitmap;
}

} // namespace lk
