#pragma once

#include "engine/base/Math.h"

#include <array>

namespace lk {

// A place on a board, or a step between two. Rows count downwards.
struct Cell {
    int x = 0;
    int y = 0;

    bool operator==(const Cell&) const = default;
    constexpr Cell operator+(Cell o) const { return {x + o.x, y + o.y}; }
    constexpr Cell operator-(Cell o) const { return {x - o.x, y - o.y}; }
    constexpr Cell operator*(int k) const { return {x * k, y * k}; }

    // How far it lies from the first cell on the screen, where y is up.
    Vec2 Offset(Vec2 spacing) const { return Vec2(x, -y) * spacing; }
};

// A board whose cells are numbered row by row.
struct Grid {
    static constexpr Cell kUp{0, -1};
    static constexpr Cell kDown{0, 1};
    static constexpr Cell kLeft{-1, 0};
    static constexpr Cell kRight{1, 0};
    static constexpr std::array kSteps{kUp, kDown, kLeft, kRight};

    int columns = 1;
    int rows = 0;

    static Grid Of(int columns, std::size_t cells)
    {
        return columns > 0 ? Grid{columns, static_cast<int>(cells) / columns} : Grid{};
    }

    // The step that a drag on the screen mostly points in.
    static Cell StepOf(Vec2 drag)
    {
        if (std::abs(drag.x) > std::abs(drag.y))
            return drag.x < 0 ? kLeft : kRight;
        return drag.y < 0 ? kDown : kUp;
    }

    bool Contains(Cell cell) const { return cell.x >= 0 && cell.x < columns && cell.y >= 0 && cell.y < rows; }
    int IndexOf(Cell cell) const { return cell.x + columns * cell.y; }
    Cell CellOf(int index) const { return {index % columns, index / columns}; }
};

} // namespace lk
