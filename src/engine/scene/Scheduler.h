#pragma once

#include "engine/scene/Routine.h"

#include <string>
#include <vector>

namespace lk {

// A started routine, with the routines it is waiting for.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
    enum class Wait { GameTime, EndOfFrame, Condition, Call };

    RoutineState(Ref<Component> owner, Routine routine, std::string name);

    bool IsOver() const { return stopped || !root; }
    bool IsDue() const;
    void Suspend(Routine::promise_type& innermost, Wait what);
    void Resume();
    void Stop();

    Ref<Component> owner;
    std::string name;
    std::optional<Routine> root;
    Routine::Handle next;

    Wait wait = Wait::Call;
    std::int64_t waitingSince = 0;
    Clock::Elapsed dueAt{0};
    std::function<bool()> condition;
    // Counts the waits, so that a late or repeated callback cannot end another one.
    int waitNumber = 0;

    bool running = false;
    bool calledAtOnce = false;
    bool stopped = false;
};

// Resumes routines and makes delayed calls, each in the order they were started. Only the engine's scene code uses it.
class Scheduler {
public:
    static Scheduler& Instance();

    RoutineHandle Start(Ref<Component> owner, Routine routine, std::string name);
    // Without a name: all of the owner's.
    void Stop(const Component& owner, std::optional<std::string_view> name);
    // Stops the routines of inactive nodes.
    void StopOrphans();
    void CallAfter(Seconds delay, Action action);

    void RunDue();
    void RunEndOfFrame();
    void Clear();

private:
    struct DelayedCall {
        Clock::Elapsed dueAt;
        std::int64_t frame;
        Action action;
    };

    template <class Test>
    void StopWhere(Test test);

    std::vector<std::shared_ptr<RoutineState>> m_Routines;
    std::vector<DelayedCall> m_Calls;
};

} // namespace lk
