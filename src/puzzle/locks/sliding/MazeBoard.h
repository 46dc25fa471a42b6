#pragma once

#include "engine/scene/reflection/Reflection.h"
#include "puzzle/locks/Grid.h"
#include "puzzle/locks/Outcome.h"

namespace lk {

// A cell of a maze.
struct MazePointInfo {
    static void Describe(Class<MazePointInfo>& c) { c.Field("m_CanMove", &MazePointInfo::m_CanMove); }

    // Whether it can be left up, down, left and right: the order of Grid::kSteps.
    std::vector<bool> m_CanMove = std::vector<bool>(Grid::kSteps.size());
};

// A walker in a maze.
struct MazeBoard {
    Grid grid;
    std::span<const MazePointInfo> cells;
    int now = 0;

    Outcome TryMove(int direction)
    {
        const Cell from = grid.CellOf(now);
        const Cell to = from + Grid::kSteps.at(direction);
        if (!grid.Contains(from) || !grid.Contains(to) || !cells[now].m_CanMove.at(direction))
            return Outcome::Refused;
        now = grid.IndexOf(to);
        return Outcome::Moved;
    }
};

} // namespace lk
