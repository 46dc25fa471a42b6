/*
 * Finds the shortest list of slides that brings the goal blocks home, by offering every block and
 * step to FindMoves. The distance is only 0 or 1, which makes the search go through boards in
 * order of depth. Boards that differ just by swapped look-alike blocks share a key and are visited
 * once.
 */
#include "bot/solvers/SlidingSearch.h"

#include "bot/solvers/Search.h"

namespace lk {
namespace {

// Blocks of one shape and with the same goal, or none, can stand in for each other. Not telling them apart shrinks
// the search from millions of boards to thousands.
std::vector<int> KindsOf(const std::vector<SlidingBlock>& blocks, const std::vector<SlidingGoal>& goals)
{
    const auto traits = [&](int index) {
        const SlidingBlock& block = blocks[index];
        const auto goal = std::ranges::find(goals, index, &SlidingGoal::block);
        return std::tuple(block.size, block.movesSideways, block.movesUpAndDown,
                          goal != goals.end() ? goal->cells : std::vector<Cell>());
    };
    std::vector<int> kinds(blocks.size());
    for (int index = 0; index < std::ssize(blocks); ++index) {
        // A block's kind is the lowest index with equal traits, so traits A, B, A give kinds 0, 1,
        // 0. The loop ends at the block's own index at the latest.
        while (traits(kinds[index]) != traits(index))
            ++kinds[index];
    }
    return kinds;
}

} // namespace

std::vector<Slide> FindSlides(const SlidingBoard& board, const std::vector<SlidingGoal>& goals)
{
    std::vector<Slide> slides;
    for (int block = 0; block < std::ssize(board.Blocks()); ++block) {
        for (const Cell step : Grid::kSteps)
            slides.push_back({block, step});
    }

    const auto keyOf = [kinds = KindsOf(board.Blocks(), goals)](const SlidingBoard& now) {
        // The key has one character for each cell of the tray, -1 where no block has its CellOf
        // cell.
        std::string key(now.Tray().columns * now.Tray().rows, -1);
        for (int block = 0; block < std::ssize(kinds); ++block)
            key.at(now.Tray().IndexOf(now.CellOf(block))) = static_cast<char>(kinds[block]);
        return key;
    };
    const auto isUnsolved = [&](const SlidingBoard& now) {
        return std::ranges::any_of(goals, [&](const SlidingGoal& goal) {
            return std::ranges::count(goal.cells, now.CellOf(goal.block)) == 0;
        });
    };
    return FindMoves(board, slides, keyOf, isUnsolved);
}

} // namespace lk
