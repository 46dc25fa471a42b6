/*
 * Opens locks whose triggers step their parts along. Where each trigger moves one entry alone, it
 * is tapped until that entry fits; where moves affect one another, a search plans the taps first.
 * The ring lock joins a table built back from the goal to a forward search from the present board.
 */
#include "bot/solvers/BoardSolvers.h"
#include "bot/solvers/Search.h"
#include "puzzle/locks/stepping/LockMoveBackBase.h"
#include "puzzle/locks/stepping/LockMoveBase.h"
#include "puzzle/locks/stepping/LockRotateBase.h"
#include "puzzle/locks/stepping/LockRotateCircle.h"

namespace lk {
namespace {

void SolveShuttle(Player& player, const LockMoveBackBase& lock)
{
    // The way is part of the key because boards with equal heights but different ways are separate
    // states; the goal looks at heights alone.
    const auto keyOf = [](const ShuttleBoard& board) { return KeyOf(board.heights) + std::to_string(board.way); };
    const auto isUnsolved = [&](const ShuttleBoard& board) { return board.heights != lock.m_Key; };
    for (const int part : FindMoves(lock.Board(), EveryTrigger(lock.m_Key.size()), keyOf, isUnsolved))
        TapTrigger(player, lock, part);
}

// For the colourings nearest to the board's own, the ring to turn next on the way to it.
std::unordered_map<std::string, int> TurnsTowards(RingBoard board)
{
    constexpr std::size_t kEnough = 20'000;
    // With its places reversed, a ring turns backwards. If turning ring 2 back from the goal gives
    // some colouring, turning ring 2 forwards there returns to the goal.
    for (std::vector<int>& places : board.rings)
        std::ranges::reverse(places);

    std::unordered_map<std::string, int> turns{{KeyOf(board.colours), 0}};
    for (std::deque open{board.colours}; !open.empty() && turns.size() < kEnough; open.pop_front()) {
        for (int ring = 0; ring < RingBoard::kRings; ++ring) {
            board.colours = open.front();
            board.TryMove(ring);
            // Only the first arrival is kept, and colourings are opened in order of distance, so
            // the stored turn lies on a shortest way.
            if (turns.emplace(KeyOf(board.colours), ring).second)
                open.push_back(board.colours);
        }
    }
    return turns;
}

// There are hundreds of millions of colourings, so the search starts from both ends and meets in the middle.
void SolveRings(Player& player, const LockRotateCircle& lock)
{
    const auto turns = TurnsTowards({lock.TrueKey, lock.Board().rings});
    const auto keyOf = [](const RingBoard& board) { return KeyOf(board.colours); };
    const auto isFar = [&](const RingBoard& board) { return !turns.contains(keyOf(board)); };
    for (const int ring : FindMoves(lock.Board(), EveryTrigger(RingBoard::kRings), keyOf, isFar))
        TapTrigger(player, lock, ring);
    // Past the meeting point, each turn is looked up from the lock's present colouring, one step
    // nearer each time.
    for (std::size_t taps = 0; taps < turns.size() && !lock.IsSolved(); ++taps)
        TapTrigger(player, lock, turns.at(keyOf(lock.Board())));
}

} // namespace

void AddSteppingSolvers(Solvers& solvers)
{
    // The plus turns the lambda into a plain function pointer, from which Add can deduce the lock
    // class.
    solvers.Add(+[](Player& player, const LockRotateBase& lock) { CycleEachTrigger(player, lock); });
    solvers.Add(+[](Player& player, const LockMoveBase& lock) { CycleEachTrigger(player, lock); });
    solvers.Add(SolveShuttle);
    solvers.Add(SolveRings);
}

} // namespace lk
