#pragma once

#include "puzzle/locks/Outcome.h"

#include <vector>

namespace lk {

// The rules of the board on the shop step: cells are empty (0) or hold one of two colours (1, 2), and the given ones
// cannot change. It is solved when it is full and every row and column has no three alike side by side, as many of
// each colour, and no twin.
struct TwoColourGrid {
    int columns = 6;
    std::vector<int> cells;
    std::vector<bool> given;

    // The givens are the cells that the start fills.
    static TwoColourGrid From(std::vector<int> start, int columns = 6);

    // A tap on a cell that is not given: empty, then one colour, then the other, then empty again.
    Outcome TryMove(int cell);

    int Rows() const { return static_cast<int>(cells.size()) / columns; }
    // The lines of the first rule that is broken, in the rules' order: rows by their number, columns by the number of
    // rows plus theirs. None when no rule is broken.
    std::vector<int> OffendingLines() const;
    // Their cells that may be changed, which the board outlines.
    std::vector<int> OffendingCells() const;
    bool IsSolved() const;

private:
    std::vector<int> Line(int line) const;
};

} // namespace lk
