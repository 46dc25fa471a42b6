/*
 * Implements routines as coroutines that can await times, conditions, calls and other routines. A
 * routine and those it awaits share one RoutineState, so stopping it stops the whole chain, and
 * whichever of them waits records its wait there. Control passes straight from caller to awaited
 * routine and back when that one finishes. A Routine owns its coroutine frame, while a
 * RoutineHandle holds the state weakly and may outlive it.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Scheduler.h"

namespace lk {

using Promise = Routine::promise_type;
using Wait = RoutineState::Wait;

Routine::Routine(Handle handle)
    : m_Handle(handle)
{
}

Routine::Routine(Routine&& other) noexcept
    : m_Handle(std::exchange(other.m_Handle, nullptr))
{
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    // After the swap the other object holds the old frame and destroys it in its own destructor.
    std::swap(m_Handle, other.m_Handle);
    return *this;
}

Routine::~Routine()
{
    if (m_Handle)
        m_Handle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) const
{
    // The no-op coroutine gives control back to whoever resumed the chain, leaving a stopped
    // caller suspended.
    if (caller.promise().m_State->stopped)
        return std::noop_coroutine();
    m_Handle.promise().m_State = caller.promise().m_State;
    m_Handle.promise().m_Caller = caller;
    return m_Handle;
}

void Routine::await_resume() const
{
    // An error inside the awaited routine surfaces at the caller's co_await, where it can be
    // caught.
    if (m_Handle.promise().m_Error)
        std::rethrow_exception(m_Handle.promise().m_Error);
}

std::coroutine_handle<> Promise::Return::await_suspend(Handle finished) const noexcept
{
    const Promise& promise = finished.promise();
    // The outermost routine has no caller, and a stopped chain must not go on.
    if (promise.m_Caller && !promise.m_State->stopped)
        return promise.m_Caller;
    return std::noop_coroutine();
}

Promise::Pause Promise::await_transform(Seconds duration)
{
    m_State->Suspend(*this, Wait::GameTime);
    m_State->dueAt = Clock::Now() + duration;
    return {};
}

Promise::Pause Promise::await_transform(NextFrame)
{
    return await_transform(0s);
}

Promise::Pause Promise::await_transform(EndOfFrame)
{
    m_State->Suspend(*this, Wait::EndOfFrame);
    return {};
}

Promise::Pause Promise::await_transform(Until wait)
{
    // A condition that already holds costs no wait; otherwise it is kept in the state to be tested
    // later.
    if (!m_State->stopped && wait.condition())
        return {.ready = true};
    m_State->Suspend(*this, Wait::Condition);
    m_State->condition = std::move(wait.condition);
    return {};
}

bool Promise::WaitForCall(const std::function<void(Action)>& start)
{
    RoutineState& state = *m_State;
    if (state.stopped)
        return true;

    state.Suspend(*this, Wait::Call);
    // The callback holds the state weakly and remembers the number of this wait. The first call
    // raises the number, say from 5 to 6, so a second call that still carries 5 is ignored, as is
    // one that comes after the routine is over.
    start(Unowned([weak = state.weak_from_this(), number = state.waitNumber] {
        const std::shared_ptr waiting = weak.lock();
        if (!waiting || waiting->IsOver() || waiting->waitNumber != number)
            return;
        ++waiting->waitNumber;
        // A call made from inside start finds the routine still running, so it cannot be resumed
        // yet. It is noted instead, and the result false lets the routine carry on without
        // suspending.
        if (waiting->running)
            waiting->calledAtOnce = true;
        else
            waiting->Resume();
    }));
    return state.stopped || !state.calledAtOnce;
}

RoutineHandle::RoutineHandle(std::weak_ptr<RoutineState> state)
    : m_State(std::move(state))
{
}

bool RoutineHandle::IsRunning() const
{
    const std::shared_ptr state = m_State.lock();
    // An expired state counts as not running, so a handle can be asked at any time.
    return state && !state->IsOver();
}

void RoutineHandle::Stop() const
{
    if (const std::shared_ptr state = m_State.lock())
        state->Stop();
}

void CallAfter(Seconds delay, Action action)
{
    Scheduler::Instance().CallAfter(delay, std::move(action));
}

} // namespace lk
