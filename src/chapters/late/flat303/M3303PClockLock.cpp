/*
 * Turns a drag on a clock hand into a key value for the lock. While held, a hand follows the
 * pointer freely; let go, it is rounded to a place, snapped there and reported to the lock, which
 * stores the value, turns the matching hand in the room and has the answer judged. The lock's
 * stored key is the truth: a drag that is cut off puts the hand back to it.
 */
#include "chapters/late/flat303/M3303PClockLock.h"

#include <cmath>
#include <numbers>

namespace lk {
namespace {

constexpr float kDegrees = 180 / std::numbers::pi_v<float>;

} // namespace

// The hand

void M3303PClockItem::Describe(Class<M3303PClockItem>& c)
{
    c.Field("m_ClockTrans", &M3303PClockItem::m_ClockTrans);
    c.Field("m_trans", &M3303PClockItem::m_trans);
    c.Field("m_MoveAngles", &M3303PClockItem::m_MoveAngles);
}

void M3303PClockItem::Init(Ref<M3303PClockLock> lock, int index)
{
    m_M3303PClockLock = lock;
    m_Index = index;
    if (!m_ClockTrans)
        m_ClockTrans = &GetNode();
}

void M3303PClockItem::SetMyKey(int value)
{
    // Angles grow counterclockwise and places clockwise, hence the minus sign here and in Nearest.
    m_ClockTrans->SetAngle(static_cast<float>(-value * m_MoveAngles));
}

int M3303PClockItem::Nearest() const
{
    const int step = std::max(1, m_MoveAngles);
    // Clockwise from the top, in [0, 360).
    const float clockwise = std::fmod(std::fmod(-m_ClockTrans->LocalAngles().z, 360.0f) + 360.0f, 360.0f);
    // Half a step is added so that the floor rounds to the nearest place, and the remainder folds
    // a full turn back to the top. With steps of 30, 350 degrees gives 365 / 30 = 12.2, so 12, so
    // place 0.
    return static_cast<int>(std::floor((clockwise + static_cast<float>(step / 2)) / static_cast<float>(step)))
           % M3303PClockLock::kPlaces;
}

void M3303PClockItem::OnBeginDrag(const PointerEvent&)
{
    if (m_M3303PClockLock)
        m_Grip.Take(*m_M3303PClockLock);
}

void M3303PClockItem::OnDrag(const PointerEvent& event)
{
    if (!m_Grip.IsHeld())
        return;
    const Vec2 pointer = event.LocalPoint(m_trans);
    const Vec2 way = pointer - m_ClockTrans->AnchoredPosition();
    // This close to the pivot the direction means little, so the hand keeps its angle.
    if (glm::length(way) < 1)
        return;
    // The hand's picture points up when it stands at 0.
    m_ClockTrans->SetAngle(std::atan2(way.y, way.x) * kDegrees - 90);
}

void M3303PClockItem::OnEndDrag(const PointerEvent&)
{
    if (!m_Grip.Drop())
        return;
    const int value = Nearest();
    SetMyKey(value);
    m_M3303PClockLock->SetMyKey(m_Index, value);
}

// A drag has no end when the pop closes under the finger; the hand goes back to its place.
void M3303PClockItem::OnDisable()
{
    if (m_Grip.Drop() && m_M3303PClockLock && m_Index < std::ssize(m_M3303PClockLock->m_MyKey))
        SetMyKey(m_M3303PClockLock->m_MyKey[m_Index]);
}

// The clock

void M3303PClockLock::Describe(Class<M3303PClockLock>& c)
{
    c.Field("m_M3303PClockItem", &M3303PClockLock::m_M3303PClockItem);
    c.Field("m_RoomHands", &M3303PClockLock::m_RoomHands);
}

void M3303PClockLock::InitOnce()
{
    // Show turns the hands through m_ClockTrans, which Init fills in when it is unset, so the
    // hands are bound before the base set-up runs.
    for (int hand = 0; hand < std::ssize(m_M3303PClockItem); ++hand)
        m_M3303PClockItem[hand]->Init(this, hand);
    KeyLock::InitOnce();
}

void M3303PClockLock::Show(std::span<const int> key)
{
    for (int hand = 0; hand < std::ssize(m_M3303PClockItem) && hand < std::ssize(key); ++hand) {
        m_M3303PClockItem[hand]->SetMyKey(key[hand]);
        ShowInRoom(hand, key[hand]);
    }
}

void M3303PClockLock::ShowInRoom(int hand, int value)
{
    if (hand < std::ssize(m_RoomHands) && m_RoomHands[hand])
        m_RoomHands[hand]->SetAngle(static_cast<float>(-value * (360 / kPlaces)));
}

void M3303PClockLock::SetMyKey(int hand, int value)
{
    if (IsSolved() || hand < 0 || hand >= std::ssize(m_MyKey))
        return;
    m_MyKey[hand] = value;
    ShowInRoom(hand, value);
    Settle(Outcome::Moved);
}

} // namespace lk
