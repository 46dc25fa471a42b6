#pragma once

#include "puzzle/locks/sliding/SlidingBoard.h"

namespace lk {

// A block, and the cells on any of which it may end.
struct SlidingGoal {
    int block = 0;
    std::vector<Cell> cells;
};

// The fewest slides that meet all the goals. Throws Stuck if none do.
std::vector<Slide> FindSlides(const SlidingBoard& board, const std::vector<SlidingGoal>& goals);

} // namespace lk
