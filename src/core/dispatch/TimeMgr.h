#pragma once

#include "core/dispatch/LiveList.h"
#include "core/dispatch/MonoSingleton.h"

namespace lk {

struct TimeTask {
    TimeTask(Seconds delay, bool repeats, Action callback);
    TimeTask(Seconds delay, Action callback); // repeats

    Seconds timeDelay;           // what is left
    const Seconds timeDelayOnly; // the full period
    bool repeat;
    const Action timeTaskCallBack;
};

// Countdown timers in game time. A timer fires at most once a frame and drops its overshoot.
class TimeMgr : public MonoSingleton<TimeMgr> {
public:
    static constexpr MonoSingletonAttribute kAttribute{"Z_SDK/TimeMgr"};

    void AddTask(Seconds delay, bool repeat, Action callback);
    void AddTask(std::shared_ptr<TimeTask> task);
    // Removes the first task with that callback. Only copies of an Action are equal, so keep the one you added.
    bool RemoveTask(const Action& callback);
    void RemoveAll();

private:
    void Update() override { Tick(); }
    void Tick();

    LiveList<TimeTask> taskList;
};

} // namespace lk
