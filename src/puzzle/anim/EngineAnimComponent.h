#pragma once

#include "scene/GameBase.h"

namespace lk {

class AnimBase;

// Has a clip played when the operation on its node completes.
class EngineAnimComponent : public GameBase {
public:
    static void Describe(Class<EngineAnimComponent>& c);

    void PlayAnim(Action callback = {});

    Ref<AnimBase> m_Anim;
};

} // namespace lk
