#pragma once

#include "devtools/menu/DevGui.h"

namespace lk::Zentor::Develope {

class MenuFont;

// The menu's controls in the current ImGui window. Make one for each frame.
class ImGuiControls : public DevGui {
public:
    explicit ImGuiControls(MenuFont& font)
        : m_Font(font)
    {
    }

    bool Button(Rect place, const std::string& caption) override;
    void Label(Rect place, const std::string& text) override;
    bool TextField(Rect place, std::string& text) override;
    void ScrollView(Rect place, Vec2 contentSize, Vec2& scrollPos, const std::function<void()>& contents) override;

private:
    // Moves there, and gives the control an id that stays the same when its text changes.
    std::string Begin(Rect place, const std::string& text);

    MenuFont& m_Font;
    int m_Count = 0;
};

} // namespace lk::Zentor::Develope
