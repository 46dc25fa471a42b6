/*
 * Moves one arm by tweens between a remembered rest position and one listed position per dish.
 * Reach, Back and Pinch only hand back their tween, so the caller decides the order and what to
 * wait for.
 */
#include "chapters/early/flat404/M1404DBHand.h"

#include "engine/tween/NodeTweens.h"
#include "engine/ui/graphics/Image.h"

namespace lk {
namespace {

constexpr float kPinchDegrees = 5;

} // namespace

void M1404DBHand::Describe(Class<M1404DBHand>& c)
{
    c.Field("m_HeadTrans", &M1404DBHand::m_HeadTrans);
    c.Field("m_Chopsticks", &M1404DBHand::m_Chopsticks);
    c.Field("m_Cuisine", &M1404DBHand::m_Cuisine);
    c.Field("m_Direction", &M1404DBHand::m_Direction);
}

void M1404DBHand::Start()
{
    // Reach and M1404DBHandRest call Start themselves. Without the guard, a later call would take
    // a half-stretched arm for the rest position.
    if (!std::exchange(m_IsStarted, true))
        m_InitPost = m_HeadTrans->AnchoredPosition();
}

void M1404DBHand::SetCuisine(int dish)
{
    for (int i = 0; i < std::ssize(m_Cuisine); ++i)
        m_Cuisine[i]->SetActive(i == dish);
}

void M1404DBHand::InitCuisine()
{
    SetCuisine(-1);
}

void M1404DBHand::M1404DBHandRest()
{
    Start();
    InitCuisine();
    // Killed before the reset, as a tween still running would move the node away again.
    tween::Kill(m_Chopsticks);
    m_Chopsticks->SetLocalAngles(Vec3(0));
    tween::Kill(m_HeadTrans);
    m_HeadTrans->SetAnchoredPosition(m_InitPost);
}

Tween M1404DBHand::Reach(int dish, Seconds time)
{
    Start();
    return tween::MoveAnchored(m_HeadTrans, m_Direction.at(dish), time);
}

Tween M1404DBHand::Back(Seconds time)
{
    return tween::MoveAnchored(m_HeadTrans, m_InitPost, time);
}

Tween M1404DBHand::Pinch(Seconds time)
{
    return tween::RotateLocal(m_Chopsticks, Vec3(0, 0, kPinchDegrees), time);
}

} // namespace lk
