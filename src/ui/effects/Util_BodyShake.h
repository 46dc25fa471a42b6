/*
 * Each frame both curves are sampled at the same clock time, and the pair, scaled by the radius,
 * replaces the target's anchored position.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace lk {

// Sways a node about its anchor along two curves, which repeat.
class Util_BodyShake : public Component {
public:
    static void Describe(Class<Util_BodyShake>& c)
    {
        c.Field("ref_moveTarget", &Util_BodyShake::ref_moveTarget);
        c.Field("m_curveX", &Util_BodyShake::m_curveX);
        c.Field("m_curveY", &Util_BodyShake::m_curveY);
        c.Field("m_radius", &Util_BodyShake::m_radius);
        c.Field("m_freq", &Util_BodyShake::m_freq);
    }

private:
    void Update() override { ref_moveTarget->SetAnchoredPosition(Vec2(Sample(m_curveX), Sample(m_curveY)) * m_radius); }

    float Sample(const Curve& curve) const
    {
        if (curve.empty() || curve.back().x <= 0)
            return 0;
        // The x of the last key is the period. With a frequency of 2 and a last key at 3, second 5
        // gives 10, which wraps to 1.
        return Evaluate(curve, static_cast<float>(std::fmod(Clock::Now().count() * m_freq, curve.back().x)));
    }

    Ref<Node> ref_moveTarget;
    Curve m_curveX;
    Curve m_curveY;
    float m_radius = 0;
    float m_freq = 0;
};

} // namespace lk
