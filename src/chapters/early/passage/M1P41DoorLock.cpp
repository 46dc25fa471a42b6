/*
 * Records turns of a dial as a string of trigger digits and looks for the answer's digits anywhere
 * in it. InitOnce builds the answer string from m_Key, each tap adds to the player's string and
 * turns both dials, and IsWon compares the two. Opening clears the string; closed setup and reset
 * also bring the dials back to zero.
 */
#include "chapters/early/passage/M1P41DoorLock.h"

#include "engine/tween/NodeTweens.h"

namespace lk {
namespace {

constexpr int kNotches = 6;
constexpr Seconds kTurnTime = 150ms;

} // namespace

void M1P41DoorLock::Describe(Class<M1P41DoorLock>& c)
{
    c.Field("m_moveTrans", &M1P41DoorLock::m_moveTrans);
    c.Field("m_MainMoveTrans", &M1P41DoorLock::m_MainMoveTrans);
    c.Field("m_Power", &M1P41DoorLock::m_Power);
    c.Field("m_RotateDirection", &M1P41DoorLock::m_RotateDirection);
}

void M1P41DoorLock::InitOnce()
{
    m_MaxKey = kNotches;
    if (m_Power == 0)
        m_Power = 360.0f / kNotches;
    LockBase::InitOnce();
    for (const int turn : m_Key)
        m_KeyStr += std::to_string(turn);
}

void M1P41DoorLock::CloseInit()
{
    LockBase::CloseInit();
    ForgetTurns();
}

void M1P41DoorLock::OnOpen()
{
    m_MyKeyStr.clear();
    LockBase::OnOpen();
}

Outcome M1P41DoorLock::Btn_TriggerClick(int trigger)
{
    m_MyKeyStr += std::to_string(trigger);
    const Vec3 turn = AnglesAbout(m_RotateDirection, trigger == 0 ? m_Power : -m_Power);
    for (const Ref<Node>& dial : {m_moveTrans, m_MainMoveTrans}) {
        if (!dial)
            continue;
        // Each turn adds to the current angle, so a running turn is finished first; otherwise
        // quick taps would leave the dial between notches.
        tween::Complete(dial);
        Move(tween::RotateLocal(dial, turn, kTurnTime, RotateMode::LocalAxisAdd));
    }
    return Outcome::Moved;
}

bool M1P41DoorLock::IsWon() const
{
    // With the answer "011", the turns "10011" win. An empty answer is ruled out because find
    // would match it at once.
    return !m_KeyStr.empty() && m_MyKeyStr.find(m_KeyStr) != std::string::npos;
}

void M1P41DoorLock::LockReset()
{
    LockBase::LockReset();
    ForgetTurns();
}

void M1P41DoorLock::ForgetTurns()
{
    m_MyKeyStr.clear();
    for (const Ref<Node>& dial : {m_moveTrans, m_MainMoveTrans}) {
        if (dial)
            dial->SetLocalAngles(Vec3(0));
    }
}

} // namespace lk
