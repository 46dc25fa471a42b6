#include "chapters/late/rooftop/M4Rooftop.h"

#include "data/records/GameDataMgr.h"
#include "puzzle/anim/AnimBase.h"
#include "scene/TouchBlock.h"
#include "ui/curtains/GameTransition.h"

#include <algorithm>

namespace lk {
namespace {

constexpr const char* kJumped = "M4RDreamCG";
constexpr const char* kFinale = "M4Altar2";
// Saved as the ending begins.
constexpr const char* kFinaleOver = "M4GameOver";
constexpr Seconds kCurtain = 300ms;
constexpr Seconds kRunning = 3s;

void Hide(Ref<AnimBase> anim)
{
    if (anim)
        anim->GetNode().SetActive(false);
}

void Destroy(Ref<AnimBase>& anim)
{
    if (anim)
        anim->GetNode().Destroy();
    anim = {};
}

// Lowers the curtain and lifts it straight after; goes on once it is down.
Await<> Blink(Seconds time)
{
    return Await([time](Action down) {
        GameTransition::Play(down, time);
        GameTransition::Hide({}, time);
    });
}

} // namespace

void M4Rooftop::Describe(Class<M4Rooftop>& c)
{
    c.Field("m_JumpNeeds", &M4Rooftop::m_JumpNeeds);
    c.Field("m_JumpTip", &M4Rooftop::m_JumpTip, IdKind::Text);
    c.Method("PlayerJumpCG", &M4Rooftop::PlayerJumpCG);
    c.Method("TouchGap", &M4Rooftop::TouchGap);
}

void M4Rooftop::Close()
{
    MPanelBase::Close();
    DestroyAnimations();
}

void M4Rooftop::DestroyAnimations()
{
    Destroy(m_DreamCG);
    Destroy(m_Run);
    Destroy(m_KickDoorCG);
    Destroy(m_FallDownCG);
}

void M4Rooftop::TouchGap()
{
    const auto& bag = GameDataMgr::_ChapterData->GetGoodsItems();
    if (std::ranges::find(bag, m_JumpNeeds) == bag.end())
        return ShowTop(m_JumpTip);
    PlayerJumpCG();
}

void M4Rooftop::PlayerJumpCG()
{
    StartRoutine(JumpSequence(false), "jump");
}

void M4Rooftop::Opened()
{
    MPanelBase::Opened();
    // A quit after the jump, before the altar opened, leaves her here: she lands and goes on to the altar.
    if (GameDataMgr::IsDo(kJumped) && !GameDataMgr::IsDo(kFinaleOver))
        StartRoutine(JumpSequence(true), "jump");
}

Routine M4Rooftop::JumpSequence(bool hasJumped)
{
    HiddenUI hidden;
    TouchBlock block(TouchBlock::Layer::Game);
    DestroyAnimations();
    co_await CurtainIn(kCurtain);

    if (!hasJumped) {
        m_Run = co_await CrateAnim("M4RooftopRunAnim", "M4RooftopRunAnim");
        if (m_Run)
            m_Run->PlayAnim();
        GameTransition::Hide({}, kCurtain);
        co_await kRunning;
        co_await CurtainIn(kCurtain);

        Hide(m_Run);
        m_DreamCG = co_await CrateAnim("M4RooftopJumpAnim", "M4RooftopJumpAnim");
        GameTransition::Hide({}, kCurtain);
        co_await Played(m_DreamCG);

        GameDataMgr::SaveDo(kJumped);
        co_await CurtainIn(kCurtain);
    }
    m_FallDownCG = co_await CrateAnim("M4RooftopFallDownAnim", "M4RooftopFallDownAnim");
    Hide(m_DreamCG);
    GameTransition::Hide({}, kCurtain);
    co_await Played(m_FallDownCG);

    co_await Blink(kCurtain);
    m_KickDoorCG = co_await CrateAnim("M4RooftopKickDoorAnim", "M4RooftopKickDoorAnim");
    Hide(m_FallDownCG);
    GameTransition::Hide({}, kCurtain);
    co_await Played(m_KickDoorCG);

    co_await CurtainIn(kCurtain);
    block.Release();
    // The finale keeps the interface hidden to the end. Shown here, it would stand over the curtain for the frames
    // that the altar takes to open.
    hidden.HandOver();
    PanelMgr::OpenPanel(kFinale, {}, PanelMgr::kFade, [] { ShowUI(); });
}

} // namespace lk
