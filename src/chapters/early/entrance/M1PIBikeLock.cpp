/*
 * Turns a latch open while the player keeps pedalling and lets it spring back when the strokes
 * stop. A tap sets the Pedalling state and restarts a short timer, whose end switches to
 * SpringingBack; Update moves the latch by that state each frame. Reaching the open angle sets
 * m_IsCC, settles the lock and holds the latch there from then on.
 */
#include "chapters/early/entrance/M1PIBikeLock.h"

#include "engine/ui/graphics/Image.h"
#include "scene/OperationBase.h"
#include "shell/SoundManager.h"
#include "ui/effects/PlayFrameBySprites.h"

namespace lk {
namespace {

constexpr Seconds kStrokeTime = 300ms;
constexpr float kPedalStep = 30;
constexpr float kSpringFactor = 3;

constexpr float kRestAngle = 360;
constexpr float kOpenAngle = 270;

// The latch may overshoot either end within a frame.
bool HasOpened(float angle)
{
    // The latch winds down from 360 to 270. The lower bound keeps small angles just past the rest,
    // such as 5, from passing as open.
    return angle >= 200 && angle <= kOpenAngle;
}

bool HasFallenBack(float angle)
{
    // Springing back climbs towards 360 and may wrap within a frame, so 4 counts as home just as
    // 359 does.
    return angle >= 359 || angle <= 90;
}

Tween Spin(Ref<Node> part, float degrees, Seconds time)
{
    return tween::RotateLocal(part, {0, 0, degrees}, time, RotateMode::LocalAxisAdd);
}

} // namespace

void M1PIBikeLock::Describe(Class<M1PIBikeLock>& c)
{
    c.Field("m_PedalTrans", &M1PIBikeLock::m_PedalTrans);
    c.Field("m_PedalDishTrans", &M1PIBikeLock::m_PedalDishTrans);
    c.Field("m_WheelTrans", &M1PIBikeLock::m_WheelTrans);
    c.Field("m_ChainTrans", &M1PIBikeLock::m_ChainTrans);
    c.Field("m_LibTrans", &M1PIBikeLock::m_LibTrans);
    c.Field("m_LampGlow", &M1PIBikeLock::m_LampGlow);
    c.Field("m_MaxAngle", &M1PIBikeLock::m_MaxAngle);
}

void M1PIBikeLock::InitOnce()
{
    LockBase::InitOnce();
    m_IsCC = IsComplete();
}

// A stroke changes no state itself: the latch turns while the pedals do.
Outcome M1PIBikeLock::Btn_TriggerClick(int /*index*/)
{
    SoundManager::ContinuousPlayEffect("Bike");
    // Only the first stroke of a run starts the chain; later ones find it already playing.
    if (std::exchange(m_TouchButtonType, Motion::Pedalling) != Motion::Pedalling)
        m_ChainTrans->Play();
    Move(Spin(m_PedalTrans, kPedalStep, kStrokeTime));
    Move(Spin(m_PedalDishTrans, 2 * kPedalStep, kStrokeTime));
    Move(Spin(m_WheelTrans, -2 * kPedalStep, 2 * kStrokeTime));

    // Each stroke starts the 300 ms wait afresh, so taps closer together than that keep the latch
    // winding without a break.
    m_C.Kill();
    m_C = Move(Sequence(this).AppendInterval(kStrokeTime).OnComplete({this, &M1PIBikeLock::EndStroke}));
    return Outcome::Refused;
}

void M1PIBikeLock::EndStroke()
{
    m_TouchButtonType = Motion::SpringingBack;
    m_ChainTrans->Stop();
}

void M1PIBikeLock::Update()
{
    if (m_IsCC) {
        m_LibTrans->SetAngle(kOpenAngle);
    } else if (m_TouchButtonType == Motion::Pedalling && HasOpened(TurnLatch(-m_MaxAngle))) {
        m_LibTrans->SetAngle(kOpenAngle);
        m_IsCC = true;
        Settle(Outcome::Moved);
    } else if (m_TouchButtonType == Motion::SpringingBack && HasFallenBack(TurnLatch(kSpringFactor * m_MaxAngle))) {
        m_LibTrans->SetAngle(kRestAngle);
        m_TouchButtonType = Motion::AtRest;
        PlayEffect("Close2");
    }
    ShowProgress();
}

void M1PIBikeLock::ShowProgress() const
{
    if (!m_LampGlow)
        return;
    // How far the latch has been wound from its rest; a little past the rest, in a frame, is no way at all.
    const float turned = glm::mod(kRestAngle - m_LibTrans->Angle(), kRestAngle);
    // At 315 the latch has turned 45 of its 90 degrees, so the glow is 0.5. At 5 it seems to have
    // turned 355, which is taken as 0.
    const float wound = m_IsCC ? 1 : turned > 180 ? 0 : turned / (kRestAngle - kOpenAngle);
    m_LampGlow->SetAlpha(std::clamp(wound, 0.f, 1.f));
}

float M1PIBikeLock::TurnLatch(float degreesPerSecond)
{
    const float angle = glm::mod(m_LibTrans->Angle() + degreesPerSecond * Clock::Delta().count(), kRestAngle);
    m_LibTrans->SetAngle(angle);
    return angle;
}

} // namespace lk
