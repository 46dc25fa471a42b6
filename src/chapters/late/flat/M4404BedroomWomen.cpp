#include "chapters/late/flat/M4404BedroomWomen.h"

#include "puzzle/anim/AnimBase.h"
#include "scene/TouchBlock.h"
#include "ui/curtains/GameTransition.h"

namespace lk {
namespace {

constexpr Seconds kCurtain = 300ms;

} // namespace

void M4404BedroomWomen::Describe(Class<M4404BedroomWomen>& c)
{
    c.Method("Btn_LookWindow", &M4404BedroomWomen::Btn_LookWindow);
}

void M4404BedroomWomen::Close()
{
    MPanelBase::Close();
    if (m_LookWindowAnim)
        m_LookWindowAnim->GetNode().Destroy();
    m_LookWindowAnim = {};
}

void M4404BedroomWomen::Btn_LookWindow()
{
    StartRoutine(ShadowVision(), "window");
}

Routine M4404BedroomWomen::ShadowVision()
{
    HiddenUI hidden;
    TouchBlock block(TouchBlock::Layer::Interface);
    TouchBlock game(TouchBlock::Layer::Game);
    co_await CurtainIn(kCurtain);
    if (m_LookWindowAnim)
        m_LookWindowAnim->GetNode().Destroy();
    m_LookWindowAnim = co_await CrateAnim("M4404BShadowVision", "M4404BShadowVision");
    SetGray(true);
    GameTransition::Hide({}, kCurtain);
    co_await Played(m_LookWindowAnim);
    co_await CurtainIn(kCurtain);
    if (m_LookWindowAnim)
        m_LookWindowAnim->GetNode().SetActive(false);
    SetGray(false);
    co_await CurtainOut(kCurtain);
    hidden.Release();
    block.Release();
    game.Release();
    StartChat("C4_100");
}

} // namespace lk
