/*
 * Carries actions from other threads to the main thread and runs jobs on a pool. QueueOnMainThread
 * fills a locked list, or for a delay a second list that only the main thread touches; Update
 * takes out what is due and runs it. The state stands apart from the component, so other threads
 * can queue before a Loom node exists.
 */
#include "core/dispatch/Loom.h"

#include "core/dispatch/ThreadPool.h"
#include "engine/base/Immortal.h"
#include "engine/scene/Scene.h"

#include <semaphore>

namespace lk {

namespace {

constexpr std::size_t kWorkerThreads = 5;

struct DelayedQueueItem {
    Clock::Elapsed time;
    Action action;
};

struct LoomState {
    std::mutex mutex;
    std::vector<Action> actions;
    ThreadPool pool{kWorkerThreads};
    std::counting_semaphore<> freeSlots{Loom::maxThreads};

    // Of the main thread.
    std::vector<DelayedQueueItem> delayed;
    Ref<Loom> current;
    bool initialized = false;
};

LoomState& State()
{
    static Immortal<LoomState> state;
    return *state;
}

// Set during static initialization, so the thread that runs it counts as the main one.
const std::thread::id mainThread = std::this_thread::get_id();

bool OnMainThread()
{
    return std::this_thread::get_id() == mainThread;
}

} // namespace

void Loom::Initialize()
{
    // The thread test comes first, so a call from elsewhere leaves initialized unset for the main
    // thread.
    if (!OnMainThread() || std::exchange(State().initialized, true))
        return;
    const Ref<Node> node = Node::Create("Loom");
    node->AddComponent<Loom>();
    Scene::KeepAcrossScenes(node);
}

Ref<Loom> Loom::Current()
{
    Initialize();
    return State().current;
}

void Loom::QueueOnMainThread(Action action, Seconds time)
{
    Initialize();
    if (time == Seconds::zero()) {
        std::scoped_lock lock(State().mutex);
        State().actions.push_back(std::move(action));
    } else if (OnMainThread()) {
        State().delayed.push_back({Clock::Now() + time, std::move(action)});
    } else {
        // Only the main thread may read the game clock.
        QueueOnMainThread(Unowned([action, time] { QueueOnMainThread(action, time); }));
    }
}

void Loom::RunAsync(std::function<void()> job)
{
    State().freeSlots.acquire();
    RunTask([job = std::move(job)] {
        // Frees the slot however the job ends, also by an exception; a shared_ptr runs its deleter
        // even for a null pointer.
        const std::shared_ptr<void> slot(nullptr, [](void*) { State().freeSlots.release(); });
        job();
    });
}

void Loom::RunTask(std::function<void()> task)
{
    Initialize();
    State().pool.Run(std::move(task));
}

void Loom::FinishJobs()
{
    State().pool.Finish();
}

void Loom::Awake()
{
    State().current = this;
    State().initialized = true;
}

void Loom::OnDisable()
{
    if (State().current == this)
        State().current = nullptr;
}

void Loom::Update()
{
    LoomState& state = State();
    // On a virtual clock the jobs are waited for, so what they queue without a delay runs in this
    // very frame.
    if (Clock::IsVirtual())
        FinishJobs();
    {
        std::scoped_lock lock(state.mutex);
        // Actions run after the lock is released, so they may queue more, which waits for the next
        // frame.
        _currentActions.swap(state.actions);
    }
    std::erase_if(state.delayed, [this](const DelayedQueueItem& item) {
        const bool due = item.time <= Clock::Now();
        if (due)
            _currentActions.push_back(item.action);
        return due;
    });

    for (const Action& action : _currentActions)
        Guarded(action);
    _currentActions.clear();
}

} // namespace lk
