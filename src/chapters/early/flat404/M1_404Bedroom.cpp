#include "chapters/early/flat404/M1_404Bedroom.h"

#include "data/records/GameDataMgr.h"
#include "puzzle/anim/AnimBase.h"
#include "puzzle/locks/BagPopBase.h"
#include "puzzle/operations/OperationItem.h"
#include "scene/GameRoot.h"
#include "scene/TouchBlock.h"
#include "story/dialogue/Window_Chat.h"

namespace lk {
namespace {

constexpr Seconds kShieldTime = 2s;
constexpr Seconds kCurtainTime = 1s;

Await<> ShieldTo(float intensity)
{
    return Await([intensity](Action done) { GameRoot::Instance->ShowShield(intensity, kShieldTime, done); });
}

} // namespace

void M1_404Bedroom::Describe(Class<M1_404Bedroom>& c)
{
    c.Field("m_MirrorPop", &M1_404Bedroom::m_MirrorPop);
    c.Field("m_FlowerPop", &M1_404Bedroom::m_FlowerPop);
    c.Field("m_FlowerAnim", &M1_404Bedroom::m_FlowerAnim);
    c.Field("m_BlankScreen", &M1_404Bedroom::m_BlankScreen);
    c.Field("m_phoneGuide", &M1_404Bedroom::m_phoneGuide);
    c.Method("FlowerCuttingFail", [](M1_404Bedroom& room) { room.StartRoutine(room.FlowerCuttingFail()); });
    c.Method("BlankScreen", [](M1_404Bedroom& room) { room.m_GoingOutside = room.StartRoutine(room.BlankScreen()); });
}

Routine M1_404Bedroom::Faint()
{
    TouchBlock block(TouchBlock::Layer::Interface);
    co_await ShieldTo(1);
    co_await CurtainIn(kCurtainTime);
    block.Release();
    co_await ChatNoSave("C1_073");
}

Routine M1_404Bedroom::ComeTo()
{
    TouchBlock block(TouchBlock::Layer::Interface);
    co_await ShieldTo(0);
    GameRoot::Instance->HideShiled();
    block.Release();
    co_await Chat("C1_074");
}

Routine M1_404Bedroom::FlowerCuttingFail()
{
    const HiddenUI hidden;
    co_await Faint();
    TouchBlock block(TouchBlock::Layer::Interface);
    m_FlowerAnim->AnimRewind();
    m_FlowerPop->Btn_Close();
    m_MirrorPop->OpenPop();
    co_await CurtainOut(kCurtainTime);
    block.Release();
    co_await ComeTo();
}

void M1_404Bedroom::Opened()
{
    MPanelBase::Opened();
    // A quit between taking the key and the passage leaves her here, and the scene goes on from there. Saves from
    // before the flag show that she has been thrown back by her words at the mirror or the corner she took there.
    const bool hasComeTo =
        GameDataMgr::IsDo(kThrownBack) || GameDataMgr::IsDo("C1_074") || GameDataMgr::IsDo("GetM1_Item57");
    // A taking of the key that the end of the process cut short is finished as the room opens, and its blackout is
    // then on its way out already.
    if (GameDataMgr::IsDo("TouchM1_Item20") && !hasComeTo && !m_GoingOutside.IsRunning())
        m_GoingOutside = StartRoutine(GoOutside(HiddenUI()));
}

Routine M1_404Bedroom::BlankScreen()
{
    // The key is saved already: a quit in the dark must still leave her to say this.
    Window_Chat::OweChat("C1_080", ChatSaveType::ChatSaveNoSave);
    HiddenUI hidden;
    TouchBlock block(TouchBlock::Layer::Interface);
    co_await Played(m_BlankScreen);
    block.Release();
    co_await GoOutside(std::move(hidden));
}

Routine M1_404Bedroom::GoOutside(HiddenUI hidden)
{
    co_await ChatNoSave("C1_080");
    // The next room shows the HUD as it opens.
    hidden.HandOver();
    PanelMgr::OpenPanel("M1Passage4_2");
}

} // namespace lk
