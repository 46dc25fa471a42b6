/*
 * Plays an AnimatorBase and then moves it to its finished value, with touches blocked meanwhile if
 * wanted. PlayAnim wraps the callback so that touches come back first, then leaves the rest to
 * PlayAnimNoTouch. The remaining methods pass an index on and do nothing without an animator.
 */
#include "puzzle/anim/EngineAnimatorComponent.h"

#include "core/Log.h"
#include "puzzle/anim/AnimatorBase.h"

namespace lk {

void EngineAnimatorComponent::Describe(Class<EngineAnimatorComponent>& c)
{
    c.Field("m_Anim", &EngineAnimatorComponent::m_Anim);
    c.Field("PlayerIndex", &EngineAnimatorComponent::PlayerIndex);
    c.Field("m_CompleteIndex", &EngineAnimatorComponent::m_CompleteIndex);
    c.Field("m_IsTouch", &EngineAnimatorComponent::m_IsTouch);
    c.Method("PlayAnim", [](EngineAnimatorComponent& step, int index) { step.PlayAnim(index); });
    c.Method("PlayAnimNoTouch", [](EngineAnimatorComponent& step, int index) { step.PlayAnimNoTouch(index); });
    c.Method("SetComplete", &EngineAnimatorComponent::SetComplete);
    c.Method("SetPlayerIndex", &EngineAnimatorComponent::SetPlayerIndex);
    c.Method("SetCompleteIndex", &EngineAnimatorComponent::SetCompleteIndex);
}

void EngineAnimatorComponent::PlayAnim(int index, Action callback)
{
    // With m_IsTouch false this switches touches on rather than leaving them as they were.
    SetCanTouch(!m_IsTouch);
    PlayAnimNoTouch(index, Unowned([callback] {
                        SetCanTouch(true);
                        callback();
                    }));
}

void EngineAnimatorComponent::PlayAnimNoTouch(int index, Action callback)
{
    Log::i("PlayAnim =");
    // The callback must run here too, as it is what gives touches back after PlayAnim.
    if (!m_Anim)
        return callback();

    const auto holdFinishedPose = [this, callback] {
        // By default a play with 1 ends by writing 0, before the caller hears of the end. With
        // m_CompleteIndex at -1 the 1 stays.
        if (m_CompleteIndex >= 0)
            SetPlayerIndex(m_CompleteIndex);
        callback();
    };
    m_Anim->PlayAnim(index, {this, holdFinishedPose});
}

void EngineAnimatorComponent::SetComplete()
{
    // Unlike PlayAnim this marks the animator as finished and runs no callback.
    if (m_Anim)
        m_Anim->AnimOver(m_CompleteIndex);
}

void EngineAnimatorComponent::SetPlayerIndex(int index)
{
    if (m_Anim)
        m_Anim->SetPlayerType(index);
}

void EngineAnimatorComponent::SetCompleteIndex(int index)
{
    if (m_Anim)
        m_Anim->SetCompleteType(index);
}

} // namespace lk
