#pragma once

#include "puzzle/locks/Grid.h"
#include "puzzle/locks/Outcome.h"

#include <optional>
#include <string>
#include <vector>

namespace lk {

// Tiles on cells, some of which are empty. A tapped tile steps into the first empty cell among its neighbours, in
// the order in which they are listed; a dragged one steps into the neighbour that it is dragged to, if that is empty.
// Tiles are numbered from 0 or 1; below 0 nothing stands, not even a tile.
struct TileBoard {
    using Neighbours = std::vector<std::vector<int>>;

    // A tile's step to a cell of the player's choosing.
    struct Step {
        int from = 0;
        int to = 0;
    };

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
    bool IsCell(int cell) const { return cell >= 0 && cell < std::ssize(cells); }
    // The cell that the tile would step to.
    std::optional<int> Target(int from) const;
    Outcome TryMove(int from);
    Outcome TryMove(Step step);
};

} // namespace lk
