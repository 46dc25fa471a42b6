/*
 * Plans the whole way on the lock's board before touching anything, then plays it move by move
 * through the player. Blocks and pieces are planned by FindSlides and dragged, while tiles and
 * mazes go straight to FindMoves and are tapped. The board is not read again between moves, so the
 * plan holds only if each move goes through.
 */
#include "bot/solvers/BoardSolvers.h"
#include "bot/solvers/Search.h"
#include "bot/solvers/SlidingSearch.h"
#include "engine/ui/graphics/Image.h"
#include "puzzle/locks/sliding/LockChessMoveBase.h"
#include "puzzle/locks/sliding/LockHuaRongDaoGame.h"
#include "puzzle/locks/sliding/LockKlotskiBase.h"
#include "puzzle/locks/sliding/LockMazeBase.h"
#include "story/bag/Bag.h"
#include "story/bag/BagItem.h"

namespace lk {
namespace {

// Short of a whole cell, so that it cannot be taken for the start of a second.
constexpr float kMostOfACell = 0.7f;

void SolveKlotski(Player& player, const LockKlotskiBase& lock)
{
    // Block 0 is the one that must reach the target; the others only make way. Block numbers are
    // also trigger numbers.
    for (const auto [block, step] : FindSlides(lock.Board(), {{0, {lock.Target()}}}))
        DragBy(player, lock.m_Triggers.at(block), step.Offset(Vec2(lock.m_GridSize * kMostOfACell)));
}

void SolveHuaRongDao(Player& player, const LockHuaRongDaoGame& lock)
{
    const SlidingGoal escape{lock.IndexOf(lock.m_CaoCaoHero), {LockHuaRongDaoGame::kGate}};
    for (const auto [block, step] : FindSlides(lock.Board(), {escape})) {
        const Ref<HeroChess> piece = lock.Pieces().at(block);
        DragBy(player, piece, step.Offset(piece->Spacing() * kMostOfACell));
    }
}

void SolveTiles(Player& player, const LockChessMoveBase& lock)
{
    // Overrating the distance gives up the shortest way for a far smaller search.
    constexpr int kWeight = 3;
    const auto keyOf = [](const TileBoard& board) { return KeyOf(board.cells); };
    const auto distance = [&](const TileBoard& board) {
        int steps = 0;
        for (int cell = 0; cell < std::ssize(board.cells); ++cell) {
            // A tile's home is the cell where m_Key holds the same value.
            const auto home = std::ranges::find(lock.m_Key, board.cells[cell]) - lock.m_Key.begin();
            const Cell way = lock.Tray().CellOf(static_cast<int>(home)) - lock.Tray().CellOf(cell);
            if (board.HoldsTile(cell))
                steps += std::max(std::abs(way.x), std::abs(way.y));
        }
        return kWeight * steps;
    };
    for (const int cell : FindMoves(lock.Board(), EveryTrigger(lock.m_MyKey.size()), keyOf, distance))
        TapTrigger(player, lock, cell);
}

void SolveMaze(Player& player, const LockMazeBase& lock)
{
    // A maze that awaits its item gets it before the search. The item is tapped only if it is not
    // yet selected, then the trigger that takes it; if the bag has none, the step is skipped.
    if (const Ref<BagItem> marker = lock.AwaitsItem() ? Bag::Instance->GetItemByID(lock.m_SetItemName) : nullptr) {
        if (!Bag::Instance->ItemIsSelect(lock.m_SetItemName))
            player.Tap(marker);
        player.Tap(lock.m_SetTrigger);
    }
    // The position alone tells maze boards apart, so each is visited once.
    const auto keyOf = [](const MazeBoard& board) { return std::to_string(board.now); };
    const auto isUnsolved = [&](const MazeBoard& board) { return board.now != lock.m_FinishIndex; };
    for (const int direction : FindMoves(lock.Board(), EveryTrigger(Grid::kSteps.size()), keyOf, isUnsolved))
        TapTrigger(player, lock, direction);
}

} // namespace

void AddSlidingSolvers(Solvers& solvers)
{
    solvers.Add(SolveKlotski);
    solvers.Add(SolveHuaRongDao);
    solvers.Add(SolveTiles);
    solvers.Add(SolveMaze);
}

} // namespace lk
