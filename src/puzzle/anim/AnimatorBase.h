#pragma once

#include "scene/GameBase.h"
#include "scene/records/EventTrigger.h"

namespace lk {

class Animator;

// Drives an animator through one integer parameter: one value plays an animation, another holds the finished pose.
class AnimatorBase : public GameBase {
public:
    static void Describe(Class<AnimatorBase>& c);

    void PlayAnim(int index, Action callback = {});
    void SetCompleteType(int index);
    void SetPlayerType(int index);
    // Finishes without playing; below 0 the parameter is left alone.
    void AnimOver(int index);
    void SetIsComplete() { m_IsComplete = true; }
    void InitmComplete() { m_IsComplete = false; }

    void SetSpeed(float speed);
    void AnimPause() { SetAnimatorSpeed(0); }
    void AnimContinue() { SetAnimatorSpeed(1); }
    void StopAnim() {}

    // Clip events.
    void AnimBegin();
    void AnimEnd();
    void AnimChat(const std::string& paragraph);

    Ref<Animator> m_anim;
    bool m_IsComplete = false;

protected:
    void Start() override { RestorePose(); }
    void OnEnable() override { RestorePose(); }

private:
    void RestorePose();
    void SetParameter(int value);
    void SetAnimatorSpeed(float speed);

    std::string m_AnimStateName = "state";
    EventTrigger m_CompleteCall;
    EventTrigger m_BeginCall;
    int m_CompleteIndex = 0;
    float m_Speed = 1;
    Action m_callback;
};

} // namespace lk
