/*
 * Builds lists of neighbours and steps tiles into empty cells along them. A tap goes through
 * Target, which picks the first empty neighbour, while a Step names its own. Both then swap the
 * two cells, so no tile is lost or doubled, and a refused move changes nothing.
 */
#include "puzzle/locks/sliding/TileBoard.h"

#include <algorithm>
#include <array>

namespace lk {

TileBoard::Neighbours TileBoard::KingSteps(Grid grid)
{
    constexpr std::array<Cell, 8> kOrder{{{1, 0}, {-1, 0}, {0, -1}, {-1, -1}, {1, -1}, {0, 1}, {-1, 1}, {1, 1}}};
    Neighbours all(static_cast<std::size_t>(grid.columns * grid.rows));
    for (int cell = 0; cell < std::ssize(all); ++cell) {
        for (const Cell step : kOrder) {
            if (const Cell to = grid.CellOf(cell) + step; grid.Contains(to))
                all[cell].push_back(grid.IndexOf(to));
        }
    }
    return all;
}

TileBoard::Neighbours TileBoard::Listed(const std::vector<std::string>& digits)
{
    Neighbours all;
    for (const std::string& list : digits) {
        std::vector<int>& cell = all.emplace_back();
        for (const char digit : list) {
            // One digit is one neighbour: "13" lists cells 1 and 3, so cells above 9 can't be
            // named here.
            if (digit >= '0' && digit <= '9')
                cell.push_back(digit - '0');
        }
    }
    return all;
}

std::optional<int> TileBoard::Target(int from) const
{
    // IsCell has to come first, since HoldsTile throws outside the board. The lists may also cover
    // fewer cells than the board has.
    if (!IsCell(from) || from >= std::ssize(neighbours) || !HoldsTile(from))
        return std::nullopt;
    for (const int to : neighbours[from]) {
        if (IsCell(to) && cells[to] == empty)
            return to;
    }
    return std::nullopt;
}

Outcome TileBoard::TryMove(int from)
{
    const std::optional<int> to = Target(from);
    if (!to)
        return Outcome::Refused;
    std::swap(cells[from], cells[*to]);
    return Outcome::Moved;
}

Outcome TileBoard::TryMove(Step step)
{
    if (!IsCell(step.from) || step.from >= std::ssize(neighbours) || !HoldsTile(step.from) || !IsCell(step.to)
        || cells[step.to] != empty || std::ranges::count(neighbours[step.from], step.to) == 0)
        return Outcome::Refused;
    std::swap(cells[step.from], cells[step.to]);
    return Outcome::Moved;
}

} // namespace lk
