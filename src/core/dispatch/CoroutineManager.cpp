#include "core/dispatch/CoroutineManager.h"

namespace lk {

namespace {

// An action whose owner is gone is dropped quietly, but having none at all is a slip of the caller.
void RunRequired(const Action& action)
{
    if (action == Action())
        throw std::invalid_argument("CoroutineManager was given no action to run");
    action();
}

} // namespace

void CoroutineManager::DelayStart(Frames frames, Action action)
{
    StartRoutine(Delay(frames, std::move(action)));
}

Routine CoroutineManager::Delay(Seconds delay, Action action)
{
    co_await delay;
    RunRequired(action);
}

Routine CoroutineManager::Delay(Frames, Action action)
{
    co_await NextFrame();
    RunRequired(action);
}

} // namespace lk
