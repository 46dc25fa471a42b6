#include "devtools/gui/MenuFont.h"

#include "devtools/gui/DevDrawStyle.h"
#include "engine/base/Utf8.h"
#include "engine/text/Font.h"

namespace lk::Zentor::Develope {

namespace {

constexpr int kSimplifiedChineseFace = 2;
// ImGui sizes a font by its line, which in this one is that many ems.
constexpr float kLineHeight = DevDrawStyle::kFontSize * 1.448f;

} // namespace

MenuFont::MenuFont()
{
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    m_Wanted.AddRanges(atlas.GetGlyphRangesDefault());

    ImFontConfig config;
    config.FontNo = kSimplifiedChineseFace;
    config.OversampleH = 2;
    // ImGui ends the process over a file that is missing.
    const std::string file = Font::FileOf(FontFamily::Sans, false);
    ImFont* font = std::filesystem::exists(file) ? atlas.AddFontFromFileTTF(file.c_str(), kLineHeight, &config)
                                                 : atlas.AddFontDefault();
    // A character is missing for only one frame, in which a gap shows less than a question mark.
    font->FallbackChar = ' ';
}

void MenuFont::Want(std::string_view text)
{
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t character = Utf8::Next(text, offset);
        if (character >= ' ' && character <= IM_UNICODE_CODEPOINT_MAX && !m_Wanted.GetBit(character)) {
            m_Wanted.SetBit(character);
            m_HasNewCharacters = true;
        }
    }
}

bool MenuFont::Bake(float pixelsPerUnit)
{
    const float pixels = std::ceil(kLineHeight * pixelsPerUnit);
    if (!m_HasNewCharacters && pixels == m_BakedPixels)
        return false;
    m_HasNewCharacters = false;
    m_BakedPixels = pixels;

    m_Ranges.clear();
    m_Wanted.BuildRanges(&m_Ranges);
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->ConfigData.front().GlyphRanges = m_Ranges.Data;
    io.Fonts->ConfigData.front().SizePixels = pixels;
    io.Fonts->Build();
    io.FontGlobalScale = kLineHeight / pixels;
    return true;
}

} // namespace lk::Zentor::Develope
