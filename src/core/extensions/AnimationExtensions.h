#pragma once

#include "engine/anim/Animation.h"

namespace lk::EngineExtensions {

// Shows the end of the default clip. Does nothing for none.
inline void PlayLastFrame(Ref<Animation> animation)
{
    if (!animation || !animation->CurrentClip())
        return;
    animation->SetSpeed(1);
    animation->Play();
    animation->SetTime(animation->CurrentClip()->Length());
}

} // namespace lk::EngineExtensions
