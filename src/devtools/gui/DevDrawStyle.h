/*
 * Gathers the sizes and colours that the menu and the log viewer share, and copies the common ones
 * into an ImGui style.
 */
#pragma once

#include <imgui.h>

// The look of the menu and the log viewer.
namespace lk::Zentor::Develope::DevDrawStyle {

inline constexpr float kFontSize = 15;

// The last number is the alpha out of 255: 150 lets about two fifths of the game show through,
// while the log's 240 nearly hides it.
inline constexpr ImU32 kBackdrop = IM_COL32(0, 0, 0, 150);
inline constexpr ImU32 kLogBackdrop = IM_COL32(8, 10, 14, 240);
inline constexpr ImU32 buttonStyle = IM_COL32(52, 62, 76, 240);
inline constexpr ImU32 labelBackgroundStyle = IM_COL32(0, 0, 102, 128);
inline constexpr ImU32 kText = IM_COL32_WHITE;
inline constexpr ImU32 kWarningText = IM_COL32(255, 214, 102, 255);
inline constexpr ImU32 kErrorText = IM_COL32(255, 110, 100, 255);

inline void Apply(ImGuiStyle& style)
{
    style.WindowBorderSize = 0;
    style.FrameRounding = 4;
    style.FramePadding = {10, 6};
    style.Colors[ImGuiCol_Button] = ImColor(buttonStyle);
}

} // namespace lk::Zentor::Develope::DevDrawStyle
