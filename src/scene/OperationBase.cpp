/*
 * Prepares an operation when its room opens: first its own state, then the scripts listed to
 * follow it.
 */
#include "scene/OperationBase.h"

namespace lk {

void OperationBase::Describe(Class<OperationBase>& c)
{
    c.Field("m_AfterInit", &OperationBase::m_AfterInit);
}

void OperationBase::ComponentInit()
{
    ComponentBase::ComponentInit();
    // Comes before the followers, so that their BaseInit finds a finished operation already in its
    // final look.
    if (IsComplete())
        CompleteGameUI(true);
    for (const Ref<GameBase>& follower : m_AfterInit) {
        if (follower)
            follower->BaseInit();
        else
            LogError("m_AfterInit[i] == null");
    }
}

} // namespace lk
