#include "bot/solvers/ChapterFourSolvers.h"

#include "bot/solvers/BoardSolvers.h"
#include "bot/solvers/Search.h"
#include "chapters/late/bedrooms/M1404BSlideLock.h"
#include "chapters/late/mortuary/M4MCabinet2Lock.h"
#include "chapters/late/offerings/M2PigHeadLock.h"
#include "chapters/late/rooftop/M4RDoorLock.h"
#include "chapters/late/rooftop/M4RWashLock.h"
#include "chapters/late/rooftop/M4RopeLock.h"
#include "chapters/late/room1/M4R1BookLock.h"
#include "chapters/late/staircase/M4SMooncakeLock.h"
#include "chapters/late/staircase/M4SOpenGiftBoxLock.h"
#include "engine/ui/graphics/Image.h"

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

// The tiles of a tray, played by the tray's own rules. The walls are the same for every board of a search, so only
// the tiles are copied.
struct SlideTiles {
    Outcome TryMove(TileBoard::Step step)
    {
        std::swap(rules->cells, cells);
        const Outcome outcome = rules->TryMove(step);
        std::swap(rules->cells, cells);
        return outcome;
    }

    std::vector<int> cells;
    TileBoard* rules = nullptr;
};

// Each step is a short drag of the tile towards the cell, short enough to push it only once.
void SolveSlide(Player& player, const M1404BSlideLock& lock)
{
    constexpr float kPush = 40;
    // A tile still sliding from the last finger takes no other push, and the plan is made from where the tiles stop.
    WaitUntilStill(player, lock);
    TileBoard tray = lock.Board();
    std::vector<TileBoard::Step> steps;
    for (int cell = 0; cell < std::ssize(tray.neighbours); ++cell) {
        for (const int to : tray.neighbours[cell])
            steps.push_back({cell, to});
    }
    std::vector<int> goal(tray.cells.size(), M1404BSlideLock::kEmpty);
    for (int tile = 0; tile < std::ssize(lock.m_Key); ++tile)
        goal.at(lock.m_Key[tile]) = tile;
    const auto keyOf = [](const SlideTiles& board) { return KeyOf(board.cells); };
    const auto misplaced = [&](const SlideTiles& board) {
        return static_cast<int>(std::ranges::count_if(EveryTrigger(board.cells.size()), [&](int cell) {
            return board.cells[cell] >= 0 && board.cells[cell] != tray.empty && board.cells[cell] != goal[cell];
        }));
    };
    const SlideTiles start{tray.cells, &tray};
    for (const TileBoard::Step& step : FindMoves(start, steps, keyOf, misplaced)) {
        const int tile = lock.Board().cells.at(step.from);
        const Vec2 way = glm::normalize(lock.CellPosition(step.to) - lock.CellPosition(step.from));
        DragBy(player, lock.TileAt(tile), way * kPush);
        WaitUntilStill(player, lock);
    }
}

// A lamp that burns too hot may leave no way on, and then only Reset helps.
void SolveDoorLights(Player& player, const M4RDoorLock& lock)
{
    const auto keyOf = [](const DoorLights& board) { return KeyOf(board.values) + char(board.last + 1); };
    const auto wrong = [&](const DoorLights& board) {
        return static_cast<int>(std::ranges::count_if(
            EveryTrigger(board.values.size()), [&](int lamp) { return board.values[lamp] != lock.m_Key.at(lamp); }));
    };
    std::vector<int> taps;
    try {
        taps = FindMoves(lock.Board(), EveryTrigger(lock.m_Key.size()), keyOf, wrong);
    } catch (const Stuck&) {
        player.Tap("Window_Main/Reset");
        WaitUntilStill(player, lock);
        taps = FindMoves(lock.Board(), EveryTrigger(lock.m_Key.size()), keyOf, wrong);
    }
    for (const int lamp : taps)
        TapTrigger(player, lock, lamp);
}

// Ribbons cut out of turn are tied up again first.
void SolveGiftBox(Player& player, const M4SOpenGiftBoxLock& lock)
{
    WaitUntilStill(player, lock);
    for (int ribbon = 0; ribbon < std::ssize(lock.m_MyKey); ++ribbon) {
        if (lock.m_MyKey[ribbon] != M4SOpenGiftBoxLock::kWhole && lock.m_MyKey[ribbon] != lock.m_Key.at(ribbon)) {
            player.Tap("Window_Main/Reset");
            WaitUntilStill(player, lock);
            break;
        }
    }
    for (int turn = 0; turn < std::ssize(lock.m_Key); ++turn) {
        const auto ribbon = std::ranges::find(lock.m_Key, turn) - lock.m_Key.begin();
        if (ribbon < std::ssize(lock.m_MyKey) && lock.m_MyKey[ribbon] == M4SOpenGiftBoxLock::kWhole)
            TapTrigger(player, lock, static_cast<int>(ribbon));
    }
}

void SolveMooncakes(Player& player, const M4SMooncakeLock& lock)
{
    SwapIntoOrder(player, lock, lock.m_MyKey, lock.m_ChooseIndex, lock.m_Key);
}

void SolveBooks(Player& player, const M4R1BookLock& lock)
{
    SwapIntoOrder(player, lock, lock.m_MyKey, lock.m_TouchIndex, lock.m_Key);
}

// Any line whose neighbours share a colour opens it; the one fewest exchanges away is hung.
void SolveWashing(Player& player, const M4RWashLock& lock)
{
    WashingLine line = lock.Board();
    std::vector<int> order = line.order;
    std::ranges::sort(order);
    std::optional<std::vector<int>> best;
    const auto misplaced = [&](const std::vector<int>& goal) {
        return std::ranges::count_if(EveryTrigger(goal.size()),
                                     [&](int place) { return goal[place] != lock.m_MyKey[place]; });
    };
    do {
        line.order = order;
        if (line.IsSolved() && (!best || misplaced(order) < misplaced(*best)))
            best = order;
    } while (std::ranges::next_permutation(order).found);
    if (!best)
        throw Stuck("No line of this washing has neighbours that share a colour");
    SwapIntoOrder(player, lock, lock.m_MyKey, lock.m_TouchIndex, *best);
}

// Each peg goes to its solved place once that place is free; where none is, one waits in the middle of the board.
void SolveRopes(Player& player, const M4RopeLock& lock)
{
    constexpr float kNear = 8;
    const Vec2 aside{0, 0};
    const auto at = [&](int knot) { return lock.Knot(knot)->AnchoredPosition(); };
    const auto isTaken = [&](Vec2 place) {
        const std::vector<Vec2> knots = lock.Board().knots;
        return std::ranges::any_of(knots, [&](Vec2 knot) { return glm::distance(knot, place) < kNear; });
    };
    const int knots = static_cast<int>(lock.Board().knots.size());
    for (int step = 0; step < 4 * knots && !lock.IsSolved(); ++step) {
        std::vector<int> astray;
        for (int knot = 0; knot < knots; ++knot) {
            if (glm::distance(at(knot), lock.SolvedPlace(knot)) >= kNear)
                astray.push_back(knot);
        }
        if (astray.empty())
            return;
        const auto free = std::ranges::find_if(astray, [&](int knot) { return !isTaken(lock.SolvedPlace(knot)); });
        const int knot = free != astray.end() ? *free : astray.front();
        const Vec2 to = free != astray.end() ? lock.SolvedPlace(knot) : aside;
        DragBy(player, lock.Knot(knot), to - at(knot));
        WaitUntilStill(player, lock);
    }
}

} // namespace

void AddChapterFourSolvers(Solvers& solvers)
{
    solvers.Add(SolveCabinet);
    solvers.Add(SolveOfferings);
    solvers.Add(SolveSlide);
    solvers.Add(SolveDoorLights);
    solvers.Add(SolveGiftBox);
    solvers.Add(SolveMooncakes);
    solvers.Add(SolveBooks);
    solvers.Add(SolveWashing);
    solvers.Add(SolveRopes);
}

} // namespace lk
