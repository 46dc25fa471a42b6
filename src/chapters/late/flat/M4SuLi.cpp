#include "chapters/late/flat/M4SuLi.h"

#include "chapters/late/CutScenes.h"
#include "data/records/GameDataMgr.h"
#include "scene/TouchBlock.h"
#include "story/dialogue/Window_Chat.h"

namespace lk {
namespace {

constexpr const char* kSeen = "M4SuLiCG";
constexpr Seconds kCurtain = 300ms;
// Her words at the candles, owed from when they are begun until read.
constexpr const char* kAtTheCandles = "C4_017";

} // namespace

void M4SuLi::Describe(Class<M4SuLi>& c)
{
    c.Field("m_CG", &M4SuLi::m_CG);
    c.Field("m_AltarCG1", &M4SuLi::m_AltarCG1);
    c.Field("m_AltarCG2", &M4SuLi::m_AltarCG2);
    c.Field("m_EyeObject", &M4SuLi::m_EyeObject);
    c.Method("PlayerCG", &M4SuLi::PlayerCG);
    c.Method("PlayerAltarCG", &M4SuLi::PlayerAltarCG);
}

void M4SuLi::Opened()
{
    MPanelBase::Opened();
    PlayerCG();
    // The candles' scene that a quit cut short folds the room away again from its start.
    if (GameDataMgr::IsDo(kSeen) && Window_Chat::IsOwedChat(kAtTheCandles))
        PlayerAltarCG();
}

void M4SuLi::PlayerCG()
{
    if (GameDataMgr::IsDo(kSeen)) {
        m_CG->PlayAnim(0);
        m_EyeObject->SetActive(true);
        return;
    }
    StartRoutine(Opening(), "opening");
}

Routine M4SuLi::Opening()
{
    HiddenUI hidden;
    TouchBlock block(TouchBlock::Layer::Game);
    co_await cutscenes::Animated(m_CG, 1);
    GameDataMgr::SaveDo(kSeen);
    hidden.Release();
    block.Release();
    m_CG->PlayAnim(0);
    m_EyeObject->SetActive(true);
}

void M4SuLi::PlayerAltarCG()
{
    StartRoutine(AltarScene(), "altar");
}

Routine M4SuLi::AltarScene()
{
    HiddenUI hidden;
    TouchBlock block(TouchBlock::Layer::Game);
    co_await ChatNoSave(kAtTheCandles);
    co_await CurtainIn(kCurtain);
    GameTransition::Hide({}, kCurtain);
    co_await cutscenes::Animated(m_AltarCG1, 0);
    co_await cutscenes::Animated(m_AltarCG2, 2);
    block.Release();
    // Room 1 shows the interface only after its dream, which may have played already in Mu Yizhou's room.
    co_await cutscenes::Opened("M4Room1");
    hidden.Release();
}

} // namespace lk
