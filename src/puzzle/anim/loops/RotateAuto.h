#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/NodeTweens.h"

namespace lk {

// Turns a node without end.
class RotateAuto : public Component {
public:
    static void Describe(Class<RotateAuto>& c);

    // Starts anew. A random time or angle is drawn from the last one upwards.
    void Player();
    void Stop();

private:
    void OnEnable() override { Player(); }
    void Start() override { Player(); }
    void OnDisable() override { Stop(); }

    Ref<Node> Target() const { return m_trans ? m_trans : Ref(&GetNode()); }

    Ref<Node> m_trans;
    Seconds m_PlayTimes = 1s;
    Seconds m_DelayTime{};
    float m_Angle = -360;
    RotateMode m_RotateMode = RotateMode::WorldAxisAdd;
    LoopType m_LoopType = LoopType::Restart;
    bool m_IsRandomPlayTimes = false;
    Seconds m_MaxPlayTimes{};
    bool m_IsRandomAngle = false;
    float m_MasAngle = 0;
};

} // namespace lk
