/*
 * Holds which panel is current and whether the menu is open, as two separate states. Init fills
 * the tree from the pages and makes the root current; until then OnGUI has no panel to draw.
 */
#include "devtools/menu/DevGUIRenderer.h"

#include "devtools/menu/DevEntries.h"
#include "devtools/menu/DevPannel.h"
#include "devtools/pages/DevUtility.h"
#include "engine/scene/Screen.h"

namespace lk::Zentor::Develope::DevGUIRenderer {

namespace {

constexpr float kShortSide = 640;
constexpr float kLongSide = 1138;

DevPannel* m_CurrentContainer = nullptr;
bool g_IsOpen = false;

DevPannel MakeRoot()
{
    DevPannel panel("Root");
    panel.AddContent(std::make_shared<DevButtonBack>("关闭", nullptr));
    return panel;
}

} // namespace

void Init()
{
    // The entries call back into their pages.
    static auto pages = DevUtility::CreateInherit();
    // Pages with a lower index run Init first, which decides the order in which they add entries.
    pages.sort([](const auto& a, const auto& b) { return a->index() < b->index(); });
    for (const auto& page : pages)
        page->Init();
    SetPannel(&root());
}

DevPannel& root()
{
    static DevPannel panel = MakeRoot();
    return panel;
}

void SetPannel(DevPannel* panel)
{
    if (panel)
        m_CurrentContainer = panel;
}

bool IsOpen()
{
    return g_IsOpen;
}

void ToggleVisible(bool open)
{
    g_IsOpen = open;
}

void OnGUI(DevGui& gui)
{
    if (g_IsOpen && m_CurrentContainer)
        m_CurrentContainer->OnGUI(gui, {});
}

bool IsLandscape()
{
    return Screen::Size().x > Screen::Size().y;
}

Vec2 ScreenSize()
{
    // A 1080 by 1920 screen gives 640 by 1138. A square one counts as portrait.
    return IsLandscape() ? Vec2(kLongSide, kShortSide) : Vec2(kShortSide, kLongSide);
}

} // namespace lk::Zentor::Develope::DevGUIRenderer
