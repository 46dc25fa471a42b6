/*
 * Spins a node about its z axis with one endless linear tween, begun on enabling and on start and
 * ended on disabling. The node is the assigned one, or the component's own when none is set.
 */
#include "puzzle/anim/loops/RotateAuto.h"

#include "engine/base/Random.h"

namespace lk {

void RotateAuto::Describe(Class<RotateAuto>& c)
{
    c.Field("m_PlayTimes", &RotateAuto::m_PlayTimes);
    c.Field("m_trans", &RotateAuto::m_trans);
    c.Field("m_DelayTime", &RotateAuto::m_DelayTime);
    c.Field("m_Angle", &RotateAuto::m_Angle);
    c.Field("m_RotateMode", &RotateAuto::m_RotateMode);
    c.Field("m_LoopType", &RotateAuto::m_LoopType);
    c.Field("m_IsRandomPlayTimes", &RotateAuto::m_IsRandomPlayTimes);
    c.Field("m_MaxPlayTimes", &RotateAuto::m_MaxPlayTimes);
    c.Field("m_IsRandomAngle", &RotateAuto::m_IsRandomAngle);
    c.Field("m_MasAngle", &RotateAuto::m_MasAngle);
    c.Method("Player", &RotateAuto::Player);
    c.Method("Stop", &RotateAuto::Stop);
}

void RotateAuto::Player()
{
    // Enabling and start both lead here, so without this two endless turns could run on one node.
    Stop();
    if (m_IsRandomPlayTimes)
        m_PlayTimes = Seconds(Random::Range(m_PlayTimes.count(), m_MaxPlayTimes.count()));
    if (m_IsRandomAngle)
        m_Angle = Random::Range(m_Angle, m_MasAngle);

    tween::RotateLocal(Target(), {0, 0, m_Angle}, m_PlayTimes, m_RotateMode)
        .SetEase(Ease::Linear)
        .SetLoops(kForever, m_LoopType)
        .SetDelay(m_DelayTime);
}

void RotateAuto::Stop()
{
    // No handle to the tween is kept: the running turn is found by its node.
    tween::Kill(Target());
}

} // namespace lk
