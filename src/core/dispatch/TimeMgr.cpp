#include "core/dispatch/TimeMgr.h"

namespace lk {

TimeTask::TimeTask(Seconds delay, bool repeats, Action callback)
    : timeDelay(delay)
    , timeDelayOnly(delay)
    , repeat(repeats)
    , timeTaskCallBack(std::move(callback))
{
}

TimeTask::TimeTask(Seconds delay, Action callback)
    : TimeTask(delay, true, std::move(callback))
{
}

void TimeMgr::AddTask(Seconds delay, bool repeat, Action callback)
{
    AddTask(std::make_shared<TimeTask>(delay, repeat, std::move(callback)));
}

void TimeMgr::AddTask(std::shared_ptr<TimeTask> task)
{
    if (task && !taskList.Find([&](const TimeTask& listed) { return &listed == task.get(); }))
        taskList.Append(std::move(task));
}

bool TimeMgr::RemoveTask(const Action& callback)
{
    const auto task = taskList.Find([&](const TimeTask& listed) { return listed.timeTaskCallBack == callback; });
    if (!task || callback == Action())
        return false;
    taskList.Remove(*task);
    return true;
}

void TimeMgr::RemoveAll()
{
    taskList.Clear();
}

void TimeMgr::Tick()
{
    taskList.ForEach([this](TimeTask& task) {
        task.timeDelay -= Clock::Delta();
        if (task.timeDelay > Seconds::zero())
            return;
        Guarded(task.timeTaskCallBack);
        if (task.repeat && task.timeTaskCallBack)
            task.timeDelay = task.timeDelayOnly;
        else
            taskList.Remove(task);
    });
}

} // namespace lk
