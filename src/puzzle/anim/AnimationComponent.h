#pragma once

#include "engine/scene/Component.h"
#include "puzzle/anim/AnimComInfo.h"

namespace lk {

// A timeline of tweens that plays when the operation on its node completes, and stands at its end once that is done.
class AnimationComponent : public Component {
public:
    static void Describe(Class<AnimationComponent>& c);

    virtual AnimationComponent& InitSequence(const std::string& operationName);
    virtual void PlayTweener();
    // Jumps to the end without sounds or step callbacks.
    virtual void SetComplete();
    bool IsComplete() const;
    void CompleteTween();

    // Whether touches are blocked while it plays.
    bool m_IsTouch = true;
    // Runs at the end, after m_CompleteCall.
    Action OnEndCall;

private:
    void Append(const AnimComInfo& step);
    void Insert(const AnimComInfo& step);

    // 0: each step follows the one before. Otherwise each starts at its own delay.
    int m_SequenceType = 1;
    std::vector<AnimComInfo> m_AnimInfos;
    EventTrigger m_CompleteCall;
    bool m_repetitionAnim = false;
    Seconds m_DelayedTime{};

    std::string m_OperationName;
    Sequence m_Tweener;
};

} // namespace lk
