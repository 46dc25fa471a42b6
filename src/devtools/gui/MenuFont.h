#pragma once

#include <imgui.h>

#include <string_view>

namespace lk::Zentor::Develope {

// Noto Sans CJK for Dear ImGui. Baking all of it would take seconds, so the atlas holds just the characters that have
// been asked for, and is baked again when there are new ones.
class MenuFont {
public:
    // Adds itself to the current ImGui context.
    MenuFont();

    // These show from the next Bake on.
    void Want(std::string_view text);
    // Between frames. True when the atlas has changed, so that its texture must be made again.
    bool Bake(float pixelsPerUnit);

private:
    ImFontGlyphRangesBuilder m_Wanted;
    ImVector<ImWchar> m_Ranges;
    float m_BakedPixels = 0;
    bool m_HasNewCharacters = false;
};

} // namespace lk::Zentor::Develope
