#pragma once

#include "bot/Player.h"
#include "devtools/DevelopeManager.h"
#include "devtools/menu/DevGUIRenderer.h"
#include "devtools/menu/DevGui.h"

namespace lk {

// Draws the developer menu once without a window: notes what is on show, and clicks the button of a given caption.
class MenuPass : public Zentor::Develope::DevGui {
public:
    explicit MenuPass(std::string toPress = {})
        : m_ToPress(std::move(toPress))
    {
        Zentor::Develope::DevGUIRenderer::OnGUI(*this);
    }

    std::vector<std::string> texts;
    std::vector<std::string> buttons;
    std::vector<Rect> places;

private:
    bool Button(Rect place, const std::string& caption) override
    {
        Label(place, caption);
        buttons.push_back(caption);
        return caption == m_ToPress;
    }

    void Label(Rect place, const std::string& text) override
    {
        texts.push_back(text);
        places.push_back(place);
    }

    bool TextField(Rect, std::string& text) override { return std::exchange(text, m_ToPress) != m_ToPress; }
    void ScrollView(Rect, Vec2, Vec2&, const std::function<void()>& contents) override { contents(); }

    std::string m_ToPress;
};

// Opens the menu at its root, presses one button after the other and closes it.
inline void PressInMenu(const std::vector<std::string>& captions)
{
    using namespace Zentor::Develope;
    DevelopeManager::Open();
    DevGUIRenderer::SetPannel(&DevGUIRenderer::root());
    for (const std::string& caption : captions) {
        if (const MenuPass pass(caption); std::ranges::count(pass.buttons, caption) == 0)
            throw Stuck("The menu has no button " + caption);
    }
    DevelopeManager::Close();
}

} // namespace lk
