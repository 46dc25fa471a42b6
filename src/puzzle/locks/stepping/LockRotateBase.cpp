/*
 * Turns dials by steps and keeps their angles in line with m_MyKey. A tap lets m_Stepper change
 * the value and adds one turn to the dial and its copies, while Show sets the angles outright for
 * a whole key. The stepper remembers which way each part goes, so it is built anew whenever
 * m_MyKey is set afresh.
 */
#include "puzzle/locks/stepping/LockRotateBase.h"

#include "engine/tween/NodeTweens.h"
#include "puzzle/locks/LockParts.h"

namespace lk {
namespace {

constexpr Seconds kTurnTime = 150ms;
constexpr int kFullTurn = 360;

} // namespace

void LockRotateBase::Describe(Class<LockRotateBase>& c)
{
    c.Field("m_moveTrans", &LockRotateBase::m_moveTrans);
    c.Field("m_MainMoveTrans", &LockRotateBase::m_MainMoveTrans);
    c.Field("m_IsObey", &LockRotateBase::m_IsObey);
    c.Field("m_Power", &LockRotateBase::m_Power);
    c.Field("m_RotateDirection", &LockRotateBase::m_RotateDirection);
    c.Field("m_IsRebound", &LockRotateBase::m_IsRebound);
}

void LockRotateBase::InitOnce()
{
    // Eight values give 45 degrees a step, and -45 when m_IsObey is on. A power set in the scene
    // is left alone.
    if (m_Power == 0 && m_MaxKey != 0)
        m_Power = (m_IsObey ? -kFullTurn : kFullTurn) / m_MaxKey;
    LockBase::InitOnce();
}

void LockRotateBase::OpenInit()
{
    for (int part = 0; part < std::ssize(m_Key); ++part) {
        // Adds to the angle that the node already has, where Show replaces it.
        for (const Ref<Node>& node : WithCopies(part, m_moveTrans, m_MainMoveTrans))
            node->SetLocalAngles(CombineAngles(node->LocalAngles(), AnglesOf(m_Key[part])));
    }
    LockBase::OpenInit();
}

void LockRotateBase::CloseInit()
{
    LockBase::CloseInit();
    m_Stepper = PartStepper(m_MyKey, m_MaxKey, m_IsRebound);
    Show(m_MyKey);
}

Outcome LockRotateBase::Btn_TriggerClick(int part)
{
    // The way is used, not the difference in value: from 7 round to 0 of eight values it is still
    // 1, so the dial turns one step on instead of seven back.
    const int way = m_Stepper.Step(m_MyKey, part);
    for (const Ref<Node>& node : WithCopies(part, m_moveTrans, m_MainMoveTrans)) {
        // The new turn is added to the current angle, so one cut short would leave the dial off
        // its value for good.
        tween::Complete(node);
        Move(tween::RotateLocal(node, AnglesOf(way), kTurnTime, RotateMode::LocalAxisAdd));
    }
    return Outcome::Moved;
}

void LockRotateBase::LockOpen()
{
    Show(m_Key);
    LockBase::LockOpen();
}

void LockRotateBase::LockReset()
{
    LockBase::LockReset();
    InitRotate();
}

void LockRotateBase::InitRotate()
{
    SetMyKeyToInitKey();
    m_Stepper = PartStepper(m_MyKey, m_MaxKey, m_IsRebound);
    Show(m_MyKey);
}

void LockRotateBase::Show(std::span<const int> key)
{
    for (int part = 0; part < std::ssize(key); ++part) {
        for (const Ref<Node>& node : WithCopies(part, m_moveTrans, m_MainMoveTrans)) {
            tween::Complete(node);
            node->SetLocalAngles(AnglesOf(key[part]));
        }
    }
}

} // namespace lk
