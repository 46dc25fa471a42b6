// The locks of chapter 3.

#include "bot/solvers/LateSolvers.h"

#include "bot/solvers/Search.h"
#include "bot/solvers/Solvers.h"
#include "chapters/late/ladiesroom/M3LRComicsLock.h"
#include "chapters/late/passage3_1/M3P3_1SausageLock.h"
#include "chapters/late/room303/M3303PRBoxLock.h"

namespace lk {
namespace {

void SolveHerbBox(Player& player, const M3303PRBoxLock& lock)
{
    CycleEachTrigger(player, lock);
}

void SolveSausages(Player& player, const M3P3_1SausageLock& lock)
{
    const auto keyOf = [](const PileRing& ring) { return KeyOf(ring.piles); };
    const auto isUnsolved = [&](const PileRing& ring) { return ring.piles != lock.m_Key; };
    for (const int hook : FindMoves(lock.Board(), EveryTrigger(lock.m_Key.size()), keyOf, isUnsolved))
        TapTrigger(player, lock, hook);
}

void SolveComic(Player& player, const M3LRComicsLock& lock)
{
    // The strip in the pop shows the order; each panel is let come to rest before the next.
    for (const int panel : LockBase::Key(lock.m_Key))
        TapTrigger(player, lock, panel);
}

} // namespace

void AddLateSolvers(Solvers& solvers)
{
    solvers.Add(SolveHerbBox);
    solvers.Add(SolveSausages);
    solvers.Add(SolveComic);
}

} // namespace lk
