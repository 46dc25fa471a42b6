#pragma once

#include "puzzle/locks/Outcome.h"

#include <vector>

namespace lk {

// A grid of cells, each empty (0) or one of two colours (1, 2), some of them given and fixed. A tap cycles a cell
// through empty, the first colour and the second. It is solved when every cell is filled and every row and column
// has no three of a colour side by side, as many of one colour as of the other, and no twin among the other lines.
//
// Lines are numbered rows first, 0 to rows - 1, then columns, rows + column.
struct TwoColourBoard {
    int columns = 6;
    int rows = 6;
    std::vector<int> cells;
    std::vector<bool> fixed;

    Outcome TryMove(int cell);

    // The lines that break the first rule, in the order above, that any line breaks; none when all are kept.
    // Equal lines and unbalanced ones count only once a line is filled.
    std::vector<int> OffendingLines() const;
    // The cells of these lines that can be tapped.
    std::vector<int> OpenCellsOf(const std::vector<int>& lines) const;
    bool IsSolved() const;

    std::vector<int> Line(int line) const;
    int LineCount() const { return rows + columns; }
};

} // namespace lk
