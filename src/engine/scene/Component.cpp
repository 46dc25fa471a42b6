/*
 * Passes a component's changes of state on to the World and its routines to the Scheduler, with
 * the component as their owner.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace lk {

void Component::Describe(Class<Component>& c)
{
    c.Field("enabled", &Component::m_Enabled);
    c.Method("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool enabled)
{
    m_Enabled = enabled;
    // Before AddComponent sets the node there is nothing to reconcile; AddComponent then does it
    // with the flag stored here.
    if (m_Node)
        World::Instance().Reconcile(*this);
}

RoutineHandle Component::StartRoutine(Routine routine, std::string name)
{
    // Both refusals return an empty handle, for which IsRunning is false; this one is silent.
    if (m_Dying)
        return {};
    if (!m_Node->IsActiveInHierarchy()) {
        LogError("{}: a routine cannot start on an inactive node", m_Node->Path());
        return {};
    }
    return Scheduler::Instance().Start(this, std::move(routine), std::move(name));
}

void Component::StopRoutine(std::string_view name)
{
    Scheduler::Instance().Stop(*this, name);
}

void Component::StopAllRoutines()
{
    // No name at all differs from the empty name that StartRoutine gives by default.
    Scheduler::Instance().Stop(*this, std::nullopt);
}

void Component::DestroyComponent()
{
    World::Instance().DestroyLater(this);
}

} // namespace lk
