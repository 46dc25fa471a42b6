/*
 * Plays the slide show and keeps the saved wreath row valid. Init draws a row if needed; PlayerCG
 * starts SlideShow, which ends by opening m_Screen and starting the closing chat. That chat is
 * owed from the start, which is how Opened recognises slides that have to run again.
 */
#include "chapters/late/flat/M4_ViewingRoom.h"

#include "chapters/late/CutScenes.h"
#include "data/records/GameDataMgr.h"
#include "engine/base/Random.h"
#include "puzzle/locks/BagPopBase.h"
#include "puzzle/operations/OperationItem.h"
#include "scene/TouchBlock.h"
#include "story/dialogue/Window_Chat.h"

namespace lk {
namespace {

constexpr Seconds kCurtain = 300ms;
constexpr int kShow = 1;
// Said once the slides have played, and owed from their start until then.
constexpr const char* kAfterTheSlides = "C4_074";

} // namespace

void M4_ViewingRoom::Describe(Class<M4_ViewingRoom>& c)
{
    c.Field("m_CG", &M4_ViewingRoom::m_CG);
    c.Field("m_CGItem", &M4_ViewingRoom::m_CGItem);
    c.Field("m_Screen", &M4_ViewingRoom::m_Screen);
    c.Field("m_WreathRowKey", &M4_ViewingRoom::m_WreathRowKey);
    c.Field("m_WreathRows", &M4_ViewingRoom::m_WreathRows);
    c.Method("PlayerCG", &M4_ViewingRoom::PlayerCG);
}

void M4_ViewingRoom::Init()
{
    MPanelBase::Init();
    const int row = GameDataMgr::GetInt(m_WreathRowKey, -1);
    // A stored row in range is kept. With four rows, 0 to 3 stay as they are, while -1 for a
    // missing value, or 4, is drawn anew. With no rows nothing is saved.
    if (m_WreathRows > 0 && (row < 0 || row >= m_WreathRows))
        GameDataMgr::SaveInt(m_WreathRowKey, Random::Range(0, m_WreathRows));
}

void M4_ViewingRoom::Opened()
{
    MPanelBase::Opened();
    // The projector is saved as switched on before the slides play: slides that a quit cut short play again.
    if (m_CGItem && m_CGItem->IsComplete() && Window_Chat::IsOwedChat(kAfterTheSlides))
        PlayerCG();
}

void M4_ViewingRoom::PlayerCG()
{
    StartRoutine(SlideShow(), "slides");
}

Routine M4_ViewingRoom::SlideShow()
{
    Window_Chat::OweChat(kAfterTheSlides);
    HiddenUI hidden;
    TouchBlock block(TouchBlock::Layer::Game);
    co_await CurtainIn(kCurtain);
    GameTransition::Hide({}, kCurtain);
    co_await cutscenes::Animated(m_CG, kShow);
    if (m_CGItem)
        m_CGItem->OnPointerClickSave();
    co_await CurtainIn(kCurtain);
    hidden.Release();
    block.Release();
    // The screen opens before the slides are switched off, both under the curtain, so the change
    // is not seen.
    if (m_Screen)
        m_Screen->Btn_Open();
    if (m_CG)
        m_CG->GetNode().SetActive(false);
    GameTransition::Hide({}, kCurtain);
    StartChat(kAfterTheSlides);
}

} // namespace lk
