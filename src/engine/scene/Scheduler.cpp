/*
 * Keeps started routines and delayed calls in two lists and moves them on as the frame clock
 * advances. Start runs a routine up to its first wait; Suspend then records what it waits for, and
 * RunDue or RunEndOfFrame resumes it when that has come. Scripts may start or stop others while a
 * list is being walked, so loops go by index and finished entries are erased after the walk.
 */
#include "engine/scene/Scheduler.h"

#include "engine/base/Immortal.h"
#include "engine/scene/Component.h"

namespace lk {

namespace {

// Sixty frames of a sixtieth add up to a second only within rounding.
bool HasCome(Clock::Elapsed moment)
{
    return Clock::Now() + 10us >= moment;
}

} // namespace

RoutineState::RoutineState(Ref<Component> owner, Routine routine, std::string name)
    : owner(owner)
    , name(std::move(name))
    , root(std::move(routine))
    , next(root->m_Handle)
{
    next.promise().m_State = this;
}

bool RoutineState::IsDue() const
{
    // A wait that began in this frame cannot end in it, so even a wait of 0 s lasts until a later
    // frame.
    if (IsOver() || waitingSince == Clock::FrameCount())
        return false;
    switch (wait) {
    case Wait::GameTime:
        return HasCome(dueAt);
    case Wait::Condition:
        return condition();
    default:
        return false;
    }
}

void RoutineState::Suspend(Routine::promise_type& innermost, Wait what)
{
    next = Routine::Handle::from_promise(innermost);
    wait = what;
    waitingSince = Clock::FrameCount();
    calledAtOnce = false;
    ++waitNumber;
}

void RoutineState::Resume()
{
    // The script may cause the lists to drop this state, which must outlive the rest of the
    // function.
    const std::shared_ptr keepAlive = shared_from_this();
    const Node& node = owner->GetNode();

    running = true;
    next.resume();
    running = false;

    if (root->m_Handle.done()) {
        try {
            root->await_resume();
        } catch (const std::exception& error) {
            LogError("{}: {}", node.Path(), error.what());
        }
        // Marked over first, so that the Stop below releases the finished coroutine as well.
        stopped = true;
    }
    if (stopped)
        Stop();
}

void RoutineState::Stop()
{
    stopped = true;
    // A coroutine must not be destroyed while it executes. A script that stops itself only sets
    // the flag here, and Resume calls Stop again once the script has paused.
    if (!running)
        std::exchange(root, std::nullopt);
}

Scheduler& Scheduler::Instance()
{
    static Immortal<Scheduler> scheduler;
    return *scheduler;
}

RoutineHandle Scheduler::Start(Ref<Component> owner, Routine routine, std::string name)
{
    const auto state = std::make_shared<RoutineState>(owner, std::move(routine), std::move(name));
    // Listed before its first run, so a Stop made from inside that run already finds it.
    m_Routines.push_back(state);
    state->Resume();
    return RoutineHandle(state);
}

template <class Test>
void Scheduler::StopWhere(Test test)
{
    for (std::size_t i = 0; i < m_Routines.size(); ++i) {
        RoutineState& routine = *m_Routines[i];
        if (!routine.IsOver() && test(routine))
            routine.Stop();
    }
}

void Scheduler::Stop(const Component& owner, std::optional<std::string_view> name)
{
    StopWhere([&](const RoutineState& routine) { return routine.owner == &owner && (!name || routine.name == name); });
}

void Scheduler::StopOrphans()
{
    StopWhere([](const RoutineState& routine) { return !routine.owner->GetNode().IsActiveInHierarchy(); });
}

void Scheduler::CallAfter(Seconds delay, Action action)
{
    // The frame is kept so that a call added while RunDue is walking the list, even with no delay,
    // waits for a later frame.
    m_Calls.push_back({Clock::Now() + delay, Clock::FrameCount(), std::move(action)});
}

void Scheduler::RunDue()
{
    for (std::size_t i = 0; i < m_Calls.size(); ++i) {
        if (m_Calls[i].frame != Clock::FrameCount() && HasCome(m_Calls[i].dueAt))
            Guarded(std::exchange(m_Calls[i].action, nullptr));
    }
    std::erase_if(m_Calls, [](const DelayedCall& call) { return !call.action; });

    for (std::size_t i = 0; i < m_Routines.size(); ++i) {
        RoutineState& routine = *m_Routines[i];
        try {
            // Testing the condition runs script code that may stop this very routine, so IsOver is
            // asked again afterwards.
            if (routine.IsDue() && !routine.IsOver())
                routine.Resume();
        } catch (const std::exception& error) {
            LogError("A routine's condition failed: {}", error.what());
            routine.Stop();
        }
    }
}

void Scheduler::RunEndOfFrame()
{
    // The count is fixed beforehand: routines started during this pass wait for the next one.
    for (std::size_t i = 0, count = m_Routines.size(); i < count; ++i) {
        RoutineState& routine = *m_Routines[i];
        if (!routine.IsOver() && routine.wait == RoutineState::Wait::EndOfFrame)
            routine.Resume();
    }
    std::erase_if(m_Routines, [](const auto& routine) { return routine->IsOver(); });
}

void Scheduler::Clear()
{
    std::exchange(m_Routines, {});
    std::exchange(m_Calls, {});
}

} // namespace lk
