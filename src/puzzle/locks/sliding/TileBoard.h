#pragma once

#include "puzzle/locks/Grid.h"
#include "puzzle/locks/Outcome.h"

#include <optional>
#include <string>
#include <vector>

namespace lk {

// Tiles on cells, some of which are empty. A tapped tile steps into the first empty cell among its neighbours, in
// the order in which they are listed. Tiles are numbered from 0 or 1; below 0 nothing stands, not even a tile.
struct TileBoard {
    using Neighbours = std::vector<std::vector<int>>;

    std::vector<int> cells;
    // For each cell, the cells that a tile on it may step to, in the order in which they are tried.
    Neighbours neighbours;
    // What an empty cell holds.
    int empty = 0;

    // A chess king's steps on the grid: sideways first, then the row above, then the row below.
    static Neighbours KingSteps(Grid grid);
    // For each cell, a string of digits that name its neighbours.
    static Neighbours Listed(const std::vector<std::string>& digits);

    bool HoldsTile(int cell) const { return cells.at(cell) >= 0 && cells[cell] != empty; }
    // The cell that the tile would step to.
    std::optional<int> Target(int from) const;
    Outcome TryMove(int from);
};

} // namespace lk
