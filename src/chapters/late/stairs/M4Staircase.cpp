#include "chapters/late/stairs/M4Staircase.h"

#include "chapters/late/CutScenes.h"
#include "chapters/late/stairs/M4StaircaseLock.h"
#include "data/records/GameDataMgr.h"
#include "puzzle/anim/AnimBase.h"
#include "puzzle/locks/BagPopBase.h"
#include "puzzle/operations/OperationItem.h"
#include "story/dialogue/Window_Chat.h"
#include "story/screens/Window_GameAdvertising.h"

namespace lk {
namespace {

constexpr int kGate = 2;
constexpr Seconds kCurtain = 300ms;
constexpr int kWalkDown = 1;
constexpr int kAtRest = 0;
// Her first words on the stairs, once the gate before the chapter is behind her.
const std::string kOpeningChat = "C4_001";
const std::string kFallChat = "C4_009";
const std::string kFellTip = "T4_0_15";
const std::string kNotReadyTip = "T4_0_16";

} // namespace

void M4Staircase::Describe(Class<M4Staircase>& c)
{
    c.Field("m_DownstairsAnim", &M4Staircase::m_DownstairsAnim);
    c.Field("m_StaircaseLock", &M4Staircase::m_StaircaseLock);
    c.Field("m_OpenDoor", &M4Staircase::m_OpenDoor);
    c.Field("m_DoorTip", &M4Staircase::m_DoorTip, IdKind::Text);
    c.Field("m_ClimbName", &M4Staircase::m_ClimbName);
    c.Method("PlayerCG", &M4Staircase::PlayerCG);
    c.Method("PlayerDownstairsAnim", &M4Staircase::PlayerDownstairsAnim);
    c.Method("PlayAttack", &M4Staircase::PlayAttack);
    c.Method("TouchDoor", &M4Staircase::TouchDoor);
}

void M4Staircase::Opened()
{
    MPanelBase::Opened();
    // A quit between the climb's save and the walk down leaves the door shut behind a finished climb.
    if (m_OpenDoor && !m_OpenDoor->IsComplete() && GameDataMgr::IsDo(m_ClimbName))
        m_OpenDoor->OnPointerClickSave();
    PlayerCG();
}

void M4Staircase::Close()
{
    MPanelBase::Close();
    m_GateBlock.reset();
    if (m_AttackAnim)
        m_AttackAnim->GetNode().Destroy();
    m_AttackAnim = {};
}

void M4Staircase::PlayerCG()
{
    Window_GameAdvertising::SetType(kGate);
    const auto speak = [] {
        if (!Window_Chat::IsChat(kOpeningChat))
            Window_Chat::StartChat(kOpeningChat);
    };
    if (Window_GameAdvertising::IsComplete()) {
        speak();
        return;
    }
    m_GateBlock.emplace(TouchBlock::Layer::Game);
    Window_GameAdvertising::OpenWindow({this, [this, speak](Ref<Window_GameAdvertising> gate) {
                                            gate->m_TouchAction = {this, [this, speak] {
                                                                       m_GateBlock.reset();
                                                                       ShowUI();
                                                                       speak();
                                                                   }};
                                        }});
}

void M4Staircase::TouchDoor()
{
    if (m_OpenDoor && m_OpenDoor->IsComplete())
        PlayAttack();
    else
        ShowTop(m_DoorTip);
}

void M4Staircase::PlayerDownstairsAnim(bool isSucceed)
{
    StartRoutine(Descent(isSucceed), "descent");
}

// Behind a curtain, the climb's close-up goes; the curtain then lifts on what follows.
Routine M4Staircase::PutTheClimbAway()
{
    co_await CurtainIn(kCurtain);
    if (m_StaircaseLock)
        m_StaircaseLock->Btn_Close();
    GameTransition::Hide({}, kCurtain);
}

Routine M4Staircase::Descent(bool isSucceed)
{
    // The climb is saved before the walk down, and the door opens on the next opening after a quit: her words at the
    // door are owed until said.
    if (isSucceed)
        Window_Chat::OweChat("C4_010");
    {
        HiddenUI hidden;
        TouchBlock block(TouchBlock::Layer::Interface);
        co_await PutTheClimbAway();
        co_await cutscenes::Animated(m_DownstairsAnim, kWalkDown);
        co_await CurtainIn(kCurtain);
    }
    if (m_DownstairsAnim)
        m_DownstairsAnim->PlayAnim(kAtRest);
    GameTransition::Hide({}, kCurtain);
    if (isSucceed) {
        if (m_OpenDoor)
            m_OpenDoor->OnPointerClickSave();
        StartChat("C4_010");
        co_return;
    }
    // Every fall says why: the first in words, later ones in the banner.
    const Ref<M4StaircaseLock> climb = m_StaircaseLock.As<M4StaircaseLock>();
    if (climb && !climb->IsReady())
        ShowTop(kNotReadyTip);
    else if (GameDataMgr::IsDo(kFallChat))
        ShowTop(kFellTip);
    else
        StartChat(kFallChat);
}

void M4Staircase::PlayAttack()
{
    StartRoutine(Attack(), "attack");
}

Routine M4Staircase::Attack()
{
    HiddenUI hidden;
    TouchBlock block(TouchBlock::Layer::Interface);
    co_await PutTheClimbAway();
    if (m_AttackAnim)
        m_AttackAnim->GetNode().Destroy();
    m_AttackAnim = co_await CrateAnim("M4StaircaseAttAck", "M4StaircaseAttAck");
    co_await Played(m_AttackAnim);
    co_await CurtainIn(kCurtain);
    co_await CurtainOut(kCurtain);
    block.Release();
    // Su Li's room shows the interface only after its first opening, so a second push through the door gives it
    // back here, once the room is open.
    co_await cutscenes::Opened("M4SuLi");
    hidden.Release();
}

} // namespace lk
