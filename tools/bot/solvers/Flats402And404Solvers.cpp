/*
 * Solves three locks by taps: pipes turned one by one, insoles exchanged in pairs, and a box whose
 * taps are searched for on a copy of its board before the first is made.
 */
#include "bot/solvers/Flats402And404Solvers.h"

#include "bot/solvers/BoardSolvers.h"
#include "bot/solvers/Search.h"
#include "chapters/early/flat402/M1WaterPipeLock.h"
#include "chapters/early/flat404/M1404BPassWordBoxLock.h"
#include "chapters/early/flat404/M1404LRInsoleLock.h"

namespace lk {
namespace {

void SolvePipes(Player& player, const M1WaterPipeLock& lock)
{
    for (const int pipe : EveryTrigger(lock.m_Triggers.size())) {
        // IsInPlace is asked again before each tap, so a pipe that is already right is left alone,
        // and m_MaxKey keeps a pipe from being turned for ever.
        for (int turns = 0; turns < lock.m_MaxKey && !lock.IsInPlace(pipe); ++turns)
            TapTrigger(player, lock, pipe);
    }
}

void SolveInsoles(Player& player, const M1404LRInsoleLock& lock)
{
    SwapIntoOrder(player, lock, lock.m_MyKey, lock.chooseIndex, lock.m_Key);
}

void SolveBox(Player& player, const M1404BPassWordBoxLock& lock)
{
    const auto keyOf = [](const TileBoard& board) { return KeyOf(board.cells); };
    const auto isUnsolved = [&](const TileBoard& board) { return board.cells != lock.m_Key; };
    for (const int slot : FindMoves(lock.Board(), EveryTrigger(lock.m_Key.size()), keyOf, isUnsolved))
        TapTrigger(player, lock, slot);
}

} // namespace

void AddFlats402And404Solvers(Solvers& solvers)
{
    solvers.Add(SolvePipes);
    solvers.Add(SolveInsoles);
    solvers.Add(SolveBox);
}

} // namespace lk
