#pragma once

#include "puzzle/locks/Grid.h"

#include <vector>

namespace lk {

// Numbered tiles, row by row. A tile steps like a chess king, into the first empty cell that it finds.
struct TileBoard {
    static constexpr int kEmpty = 0;

    Grid grid;
    // A tile's number from 1, kEmpty, or -1 where nothing can stand.
    std::vector<int> cells;

    // The cell that the tile went to.
    std::optional<int> TryMove(int from)
    {
        // Sideways first, then the row above, then the row below.
        constexpr std::array<Cell, 8> kOrder{{{1, 0}, {-1, 0}, {0, -1}, {-1, -1}, {1, -1}, {0, 1}, {-1, 1}, {1, 1}}};
        if (cells.at(from) <= kEmpty)
            return std::nullopt;
        for (const Cell step : kOrder) {
            const Cell to = grid.CellOf(from) + step;
            if (grid.Contains(to) && cells.at(grid.IndexOf(to)) == kEmpty) {
                std::swap(cells[from], cells[grid.IndexOf(to)]);
                return grid.IndexOf(to);
            }
        }
        return std::nullopt;
    }
};

} // namespace lk
