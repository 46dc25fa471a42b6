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
    if (task && !m_TaskList.Find([&](const TimeTask& listed) { return &listed == task.get(); }))
        m_TaskList.Append(std::move(task));
}

bool TimeMgr::RemoveTask(const Action& callback)
{
    const auto task = m_TaskList.Find([&](const TimeTask& listed) { return listed.timeTaskCallBack == callback; });
    if (!task || callback == Action())
        return false;
    m_TaskList.Remove(*task);
    return true;
}

void TimeMgr::RemoveAll()
{
    m_TaskList.Clear();
}

void TimeMgr::Tick()
{
    m_TaskList.ForEach([this](TimeTask& task) {
        task.timeDelay -= Clock::Delta();
        if (task.timeDelay > Seconds::zero())
            return;
        Guarded(task.timeTaskCallBack);
        if (task.repeat && task.timeTaskCallBack)
            task.timeDelay = task.timeDelayOnly;
        else
            m_TaskList.Remove(task);
    });
}

} // namespace lk
