/*
 * Checks a grid in which 0 is an empty cell and 1 and 2 are the colours. A line breaks the rules
 * by three like colours in a row, by being full and equal to a parallel line, or by being full
 * with uneven counts. Line numbers rows first and columns after them, and the searches for
 * offending lines and cells rest on that numbering.
 */
#include "chapters/early/rules/TwoColourGrid.h"

#include <algorithm>

namespace lk {
namespace {

bool ThreeAlike(const std::vector<int>& line)
{
    for (std::size_t i = 2; i < line.size(); ++i)
        if (line[i] != 0 && line[i] == line[i - 1] && line[i] == line[i - 2])
            return true;
    return false;
}

bool IsFull(const std::vector<int>& line)
{
    return std::ranges::find(line, 0) == line.end();
}

bool IsUneven(const std::vector<int>& line)
{
    return IsFull(line) && std::ranges::count(line, 1) != std::ranges::count(line, 2);
}

} // namespace

TwoColourGrid TwoColourGrid::From(std::vector<int> start, int columns)
{
    TwoColourGrid grid{.columns = columns, .cells = std::move(start)};
    for (int value : grid.cells)
        grid.given.push_back(value != 0);
    return grid;
}

Outcome TwoColourGrid::TryMove(int cell)
{
    if (cell < 0 || cell >= std::ssize(cells) || given.at(cell))
        return Outcome::Refused;
    // Taps lead from 0 to 1, to 2 and back to 0, so a colour can be taken off again.
    cells[cell] = (cells[cell] + 1) % 3;
    return Outcome::Moved;
}

std::vector<int> TwoColourGrid::Line(int line) const
{
    std::vector<int> values;
    if (line < Rows()) {
        for (int column = 0; column < columns; ++column)
            values.push_back(cells.at(line * columns + column));
    } else {
        for (int row = 0; row < Rows(); ++row)
            values.push_back(cells.at(row * columns + line - Rows()));
    }
    return values;
}

std::vector<int> TwoColourGrid::OffendingLines() const
{
    const int rows = Rows();
    const auto first = [&](int from, int to, auto broken) -> std::vector<int> {
        for (int line = from; line < to; ++line)
            if (broken(Line(line)))
                return {line};
        return {};
    };
    const auto twins = [&](int from, int to) -> std::vector<int> {
        for (int line = from; line < to; ++line) {
            // Half-empty lines that agree so far are not yet twins. The later line needs no such
            // test, since only a full line can equal a full one.
            if (!IsFull(Line(line)))
                continue;
            for (int later = line + 1; later < to; ++later)
                if (Line(later) == Line(line))
                    return {line, later};
        }
        return {};
    };
    // The order decides which breach is reported: threes before twins, twins before uneven counts,
    // and rows before columns within each.
    for (const auto& found :
         {first(0, rows, ThreeAlike), first(rows, rows + columns, ThreeAlike), twins(0, rows),
          twins(rows, rows + columns), first(0, rows, IsUneven), first(rows, rows + columns, IsUneven)})
        if (!found.empty())
            return found;
    return {};
}

std::vector<int> TwoColourGrid::OffendingCells() const
{
    std::vector<int> found;
    const int rows = Rows();
    for (int line : OffendingLines()) {
        for (int i = 0; i < (line < rows ? columns : rows); ++i) {
            const int cell = line < rows ? line * columns + i : i * columns + line - rows;
            // Given cells cannot be changed and are left out, so the result can be empty even
            // though a line is broken.
            if (!given.at(cell))
                found.push_back(cell);
        }
    }
    return found;
}

bool TwoColourGrid::IsSolved() const
{
    return std::ranges::find(cells, 0) == cells.end() && OffendingLines().empty();
}

} // namespace lk
