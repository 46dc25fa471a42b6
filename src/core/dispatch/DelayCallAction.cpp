/*
 * Keeps named per-frame actions in a map that Update walks, and starts delayed calls as routines.
 * While the walk runs, isRunAction sends additions to a second map, and removals only empty
 * entries, so the walked map keeps its shape.
 */
#include "core/dispatch/DelayCallAction.h"

namespace lk {

void DelayCallAction::NextFrame(Action action)
{
    StartRoutine(Delay(std::move(action)));
}

Routine DelayCallAction::Delay(Seconds delay, Action action)
{
    co_await delay;
    action();
}

Routine DelayCallAction::Delay(Action action)
{
    co_await lk::NextFrame();
    action();
}

void DelayCallAction::AddCoroutine(std::string_view name, Routine routine)
{
    m_Coroutines.emplace(name);
    RoutineRunner::AddCoroutine(name, std::move(routine));
}

void DelayCallAction::RemoveAllCoroutine()
{
    // The set is emptied before the loop, so a name added while it runs is kept for the next call.
    for (const std::string& name : std::exchange(m_Coroutines, {}))
        RemoveCoroutine(name);
}

void DelayCallAction::AddUpdateAction(std::string name, Callback<float> action)
{
    (isRunAction ? updateActionsTempDic : updateActions)[std::move(name)] = std::move(action);
}

// Removing only empties the entry, because a pass may be walking the map. Empty entries go at the end of a pass.
void DelayCallAction::RemoveUpdateAction(const std::string& name)
{
    // One added earlier in the same pass would otherwise come in at its end.
    updateActionsTempDic.erase(name);
    if (const auto entry = updateActions.find(name); entry != updateActions.end())
        entry->second = nullptr;
}

void DelayCallAction::RemoveAllUpdateAction()
{
    for (auto& [name, action] : updateActions)
        action = nullptr;
}

void DelayCallAction::Update()
{
    isRunAction = true;
    for (const auto& [name, action] : updateActions)
        Guarded([&] { action(Clock::Delta().count()); });
    isRunAction = false;

    std::erase_if(updateActions, [](const auto& entry) { return !entry.second; });
    // The flag is already down, so these go into updateActions itself.
    for (auto& [name, action] : std::exchange(updateActionsTempDic, {}))
        AddUpdateAction(name, std::move(action));
}

} // namespace lk
