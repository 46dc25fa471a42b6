#pragma once

#include "puzzle/locks/Grid.h"
#include "puzzle/locks/Outcome.h"

#include <vector>

namespace lk {

struct SlidingBlock {
    Cell cell; // its top-left one
    Cell size{1, 1};
    bool movesSideways = true;
    bool movesUpAndDown = true;
};

// One block, one cell up, down, left or right.
struct Slide {
    int block = 0;
    Cell step;
};

// Rectangular blocks in a tray. A block slides into free cells, and never leaves the tray.
class SlidingBoard {
public:
    SlidingBoard() = default;
    SlidingBoard(Grid grid, std::vector<SlidingBlock> blocks);

    Grid Tray() const { return m_Grid; }
    const std::vector<SlidingBlock>& Blocks() const { return m_Blocks; }
    Cell CellOf(int block) const { return m_Blocks.at(block).cell; }

    // Whether the block would lie there within the tray and clear of the others.
    bool Fits(int block, Cell cell) const;
    // How many times in a row the slide can be made.
    int Reach(Slide slide) const;
    Outcome TryMove(Slide slide);

private:
    bool Allows(Slide slide) const;

    Grid m_Grid;
    std::vector<SlidingBlock> m_Blocks;
};

} // namespace lk
