#pragma once

#include "scene/GameBase.h"

namespace lk {

class AnimatorBase;

// Has an animator played when the operation on its node completes, and holds its finished pose once that is done.
class EngineAnimatorComponent : public GameBase {
public:
    static void Describe(Class<EngineAnimatorComponent>& c);

    void PlayAnim(int index, Action callback = {});
    // Leaves the touch blocker alone.
    void PlayAnimNoTouch(int index, Action callback = {});
    void SetComplete();
    void SetPlayerIndex(int index);
    void SetCompleteIndex(int index);

    Ref<AnimatorBase> m_Anim;
    int PlayerIndex = 1;

private:
    // Below 0 the parameter is left as the play set it.
    int m_CompleteIndex = 0;
    // Whether touches are blocked while it plays.
    bool m_IsTouch = true;
};

} // namespace lk
