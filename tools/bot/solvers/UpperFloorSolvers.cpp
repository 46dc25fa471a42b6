#include "bot/solvers/UpperFloorSolvers.h"

#include "chapters/late/stairs/M4StaircaseLock.h"

namespace lk {
namespace {

// The climbs, of one to three steps, that land on every marked word in turn without a slip.
std::optional<std::vector<int>> PlanClimb(const StaircaseClimb& climb)
{
    for (int steps = 1; steps <= StaircaseClimb::kLongestClimb; ++steps) {
        StaircaseClimb next = climb;
        const StaircaseClimb::Outcome outcome = next.TryMove(steps, true);
        if (outcome == StaircaseClimb::Outcome::Refused || next.mistakes > 0)
            continue;
        if (outcome == StaircaseClimb::Outcome::Reached)
            return std::vector{steps};
        if (std::optional<std::vector<int>> rest = PlanClimb(next)) {
            rest->insert(rest->begin(), steps);
            return rest;
        }
    }
    return std::nullopt;
}

// An attempt already begun is taken back to the bottom first.
void SolveStairs(Player& player, const M4StaircaseLock& lock)
{
    WaitUntilStill(player, lock);
    if (lock.Climb().climbs > 0) {
        player.Tap("Window_Main/Reset");
        WaitUntilStill(player, lock);
    }
    const std::optional<std::vector<int>> plan = PlanClimb(lock.Climb());
    if (!plan)
        throw Stuck("No climb of these stairs lands on every marked word");
    for (const int steps : *plan)
        TapTrigger(player, lock, steps - 1);
}

} // namespace

void AddUpperFloorSolvers(Solvers& solvers)
{
    solvers.Add(SolveStairs);
}

} // namespace lk
