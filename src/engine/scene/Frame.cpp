/*
 * Drives one frame: Step advances the clock, then alternates the hooks of each phase with the
 * World's updates and the Scheduler's routines. Systems register hooks through On, and Run starts
 * waiting components before and after them. A quit request is held in an atomic, since any thread
 * may make it, and waits there for the owner of the loop to read it.
 */
#include "engine/scene/Frame.h"

#include "engine/base/Immortal.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

#include <array>
#include <atomic>

namespace lk::Frame {

namespace {

constexpr int kNoQuit = -1;

struct Hooks {
    std::array<std::vector<Action>, static_cast<std::size_t>(Phase::End) + 1> byPhase;
};

std::atomic<int> quitCode = kNoQuit;
int targetRate = 60;

std::vector<Action>& HooksOf(Phase phase)
{
    static Immortal<Hooks> hooks;
    return hooks->byPhase[static_cast<std::size_t>(phase)];
}

void Run(Phase phase)
{
    World::Instance().StartComponents();
    std::vector<Action>& hooks = HooksOf(phase);
    for (std::size_t i = 0; i < hooks.size(); ++i)
        Guarded(hooks[i]);
    // Hooks that have become empty are dropped after the loop, because erasing inside it would
    // shift the indices.
    std::erase_if(hooks, [](const Action& hook) { return !hook; });
    World::Instance().StartComponents();
}

} // namespace

void On(Phase phase, Action hook)
{
    HooksOf(phase).push_back(std::move(hook));
}

void Step(Seconds realDelta)
{
    World& world = World::Instance();
    Scheduler& scheduler = Scheduler::Instance();

    Clock::Advance(realDelta);
    Run(Phase::Input);
    Run(Phase::Physics);
    world.Update();
    scheduler.RunDue();
    Run(Phase::Animation);
    world.LateUpdate();
    Run(Phase::Layout);
    scheduler.RunEndOfFrame();
    world.FinishFrame();
    Run(Phase::End);
}

void SetPaused(bool paused)
{
    World::Instance().NotifyPause(paused);
}

void RequestQuit(int exitCode)
{
    int none = kNoQuit;
    // The first request wins: the exchange succeeds only while no code is stored, so after a
    // request with 3 a later one with 0 changes nothing.
    quitCode.compare_exchange_strong(none, exitCode);
}

std::optional<int> QuitRequest()
{
    const int code = quitCode;
    return code == kNoQuit ? std::nullopt : std::optional(code);
}

int TargetRate()
{
    return targetRate;
}

void SetTargetRate(int framesPerSecond)
{
    targetRate = std::max(framesPerSecond, 1);
}

} // namespace lk::Frame
