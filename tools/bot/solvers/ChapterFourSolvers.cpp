#include "bot/solvers/ChapterFourSolvers.h"

#include "chapters/late/mortuary/M4MCabinet2Lock.h"
#include "chapters/late/offerings/M2PigHeadLock.h"

namespace lk {
namespace {

void SolveCabinet(Player& player, const M4MCabinet2Lock& lock)
{
    CycleEachTrigger(player, lock);
}

void SolveOfferings(Player& player, const M2PigHeadLock& lock)
{
    CycleEachTrigger(player, lock);
}

} // namespace

void AddChapterFourSolvers(Solvers& solvers)
{
    solvers.Add(SolveCabinet);
    solvers.Add(SolveOfferings);
}

} // namespace lk
