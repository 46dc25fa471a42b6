/*
 * Passes a play request on to its AnimBase, or runs the callback at once when none is set, so that
 * the caller goes on either way.
 */
#include "puzzle/anim/EngineAnimComponent.h"

#include "puzzle/anim/AnimBase.h"

namespace lk {

void EngineAnimComponent::Describe(Class<EngineAnimComponent>& c)
{
    c.Field("m_Anim", &EngineAnimComponent::m_Anim);
    c.Method("PlayAnim", [](EngineAnimComponent& step) { step.PlayAnim(); });
}

void EngineAnimComponent::PlayAnim(Action callback)
{
    if (m_Anim)
        m_Anim->PlayAnim(callback);
    else
        callback();
}

} // namespace lk
