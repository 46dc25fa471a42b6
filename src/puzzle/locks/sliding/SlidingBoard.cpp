/*
 * Decides whether a block may slide and carries the slide out. Reach and TryMove both ask Allows
 * about the direction and Fits about the room, but only TryMove changes a block's cell. A refused
 * slide leaves the board as it was.
 */
#include "puzzle/locks/sliding/SlidingBoard.h"

namespace lk {

SlidingBoard::SlidingBoard(Grid grid, std::vector<SlidingBlock> blocks)
    : m_Grid(grid)
    , m_Blocks(std::move(blocks))
{
}

bool SlidingBoard::Fits(int block, Cell cell) const
{
    const SlidingBlock& moved = m_Blocks.at(block);
    // One past the last column and row: a block 2 wide at x 3 has end.x 5 and covers columns 3 and
    // 4.
    const Cell end = cell + moved.size;
    if (!m_Grid.Contains(cell) || !m_Grid.Contains(end - Cell{1, 1}))
        return false;

    for (const SlidingBlock& other : m_Blocks) {
        const bool overlaps = other.cell.x < end.x && cell.x < other.cell.x + other.size.x && other.cell.y < end.y
                              && cell.y < other.cell.y + other.size.y;
        // The list holds the moved block too, and a long one overlaps its own old place.
        if (overlaps && &other != &moved)
            return false;
    }
    return true;
}

int SlidingBoard::Reach(Slide slide) const
{
    int reach = 0;
    // Allows passes only steps of one cell, so the tray's edge ends the loop; a zero step would
    // run forever.
    while (Allows(slide) && Fits(slide.block, CellOf(slide.block) + slide.step * (reach + 1)))
        ++reach;
    return reach;
}

Outcome SlidingBoard::TryMove(Slide slide)
{
    const Cell target = CellOf(slide.block) + slide.step;
    if (!Allows(slide) || !Fits(slide.block, target))
        return Outcome::Refused;
    m_Blocks[slide.block].cell = target;
    return Outcome::Moved;
}

bool SlidingBoard::Allows(Slide slide) const
{
    const SlidingBlock& block = m_Blocks.at(slide.block);
    return std::abs(slide.step.x) + std::abs(slide.step.y) == 1
           && (slide.step.x != 0 ? block.movesSideways : block.movesUpAndDown);
}

} // namespace lk
