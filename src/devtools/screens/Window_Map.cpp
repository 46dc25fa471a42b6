/*
 * Shows the rooms of the chapter being played as buttons that jump into them. Opening the window
 * compares the current chapter with the one the buttons were made for and rebuilds them only when
 * it differs. A click carries the room's name to PanelMgr, while opening, finding and closing the
 * window itself go through WindowManager.
 */
#include "devtools/screens/Window_Map.h"

#include "data/assets/ABMgr.h"
#include "data/config/ChapterAbCfgs.h"
#include "data/records/GameDataMgr.h"
#include "devtools/Preconditions.h"
#include "engine/assets/Prefab.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "puzzle/rooms/PanelMgr.h"
#include "shell/LanguageMgr.h"
#include "ui/windows/WindowManager.h"

namespace lk {

void Window_Map::Describe(Class<Window_Map>& c)
{
    c.Field("m_Scenes", &Window_Map::m_Scenes);
}

void Window_Map::OpenWindow(Callback<Ref<Window_Map>> opened)
{
    WindowManager::OpenWindow<Window_Map>(std::move(opened));
}

Ref<Window_Map> Window_Map::GetWindow()
{
    return WindowManager::GetWindow<Window_Map>();
}

void Window_Map::CloseWindow()
{
    WindowManager::CloseWindow(WindowName::Window_Map);
}

void Window_Map::Open()
{
    // The exchange stores the new chapter while comparing it with the old one. With NowChapter at
    // -1, opening in chapter 2 makes the buttons, and opening again in chapter 2 keeps them.
    if (const int chapter = GameDataMgr::PlayingChapter(); std::exchange(NowChapter, chapter) != chapter)
        MakeButtons();
    WindowBase::Open();
}

void Window_Map::MakeButtons()
{
    // The map is emptied before the nodes are destroyed, so it holds no dead buttons even when the
    // chapter has no config and none are made.
    for (const auto& [room, button] : std::exchange(m_DicBtns, {}))
        button->Destroy();
    if (const ChapterAbCfg* chapter = GameDataMgr::ChapterAbCfgs().GetNowChapterAbCfg()) {
        for (const PanelAbInfo& room : chapter->panels)
            MakeButton(room.prefabName);
    }
}

void Window_Map::MakeButton(const std::string& room)
{
    const auto prefab = ABMgr::LoadAsset<Prefab>("prefabs", "Btn_Map");
    if (!prefab)
        return;
    const Ref<Node> button = m_DicBtns[room] = prefab->Instantiate(&m_Scenes->GetNode());
    button->SetName("Btn_" + room);
    button->Find("Text")->GetComponent<Text>()->SetText(LanguageMgr::GetText(room));
    // The handler keeps its own copy of the name, because the click comes after this call has
    // returned.
    button->GetComponent<Button>()->onClick.Add({this, [this, room] { Btn_GoPanel(room); }});
}

void Window_Map::Btn_GoPanel(const std::string& room)
{
    if (Zentor::Develope::RequireChapter())
        PanelMgr::OpenPanel(room, CloseWindow, PanelMgr::kFade);
}

} // namespace lk
