#pragma once

#include "engine/scene/Component.h"

namespace lk {

// The only bridge from other threads to game code, and the pool that those threads come from.
class Loom : public Component {
public:
    static constexpr int maxThreads = 8;

    static void Initialize();
    static Ref<Loom> Current();

    // From any thread. The action runs in the next frame, or in the first one after the delay in game time.
    static void QueueOnMainThread(Action action, Seconds time = {});

    template <class T>
    static void QueueOnMainThread(std::type_identity_t<Callback<T>> action, T param, Seconds time = {})
        requires(!std::is_convertible_v<T, Seconds>)
    {
        QueueOnMainThread(Unowned([action, param] { action(param); }), time);
    }

    // Runs the job on the pool; an error in it is dropped. The caller waits while maxThreads jobs are unfinished.
    static void RunAsync(std::function<void()> job);
    // The same for long work, which is not counted and so never holds a caller up.
    static void RunTask(std::function<void()> task);
    // Returns when the pool has nothing left to do, and ends its threads.
    static void FinishJobs();

private:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

    std::vector<Action> _currentActions;
};

} // namespace lk
