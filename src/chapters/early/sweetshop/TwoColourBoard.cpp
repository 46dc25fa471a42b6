/*
 * Checks a grid of two colours line by line. Line copies a row or column out of the flat cells,
 * the small predicates judge that copy, and OffendingLines applies them in a fixed order of rules.
 * IsSolved rests on that result plus a check for empty cells.
 */
#include "chapters/early/sweetshop/TwoColourBoard.h"

#include <algorithm>
#include <functional>

namespace lk {
namespace {

bool IsFilled(const std::vector<int>& line)
{
    return std::ranges::find(line, 0) == line.end();
}

// Empty cells never make a three, so this rule also applies to unfinished lines: {1, 1, 1, 0, 2,
// 2} breaks it.
bool HasThree(const std::vector<int>& line)
{
    for (std::size_t i = 2; i < line.size(); ++i) {
        if (line[i] != 0 && line[i] == line[i - 1] && line[i] == line[i - 2])
            return true;
    }
    return false;
}

// A filled line of odd length can't be balanced, so a solvable board needs even rows and columns.
bool IsUnbalanced(const std::vector<int>& line)
{
    return IsFilled(line) && std::ranges::count(line, 1) != std::ranges::count(line, 2);
}

} // namespace

Outcome TwoColourBoard::TryMove(int cell)
{
    // A cell outside the board throws here, before anything changes.
    if (fixed.at(cell))
        return Outcome::Refused;
    cells.at(cell) = (cells[cell] + 1) % 3;
    return Outcome::Moved;
}

std::vector<int> TwoColourBoard::Line(int line) const
{
    std::vector<int> values;
    if (line < rows) {
        for (int column = 0; column < columns; ++column)
            values.push_back(cells.at(line * columns + column));
    } else {
        for (int row = 0; row < rows; ++row)
            values.push_back(cells.at(row * columns + line - rows));
    }
    return values;
}

std::vector<int> TwoColourBoard::OffendingLines() const
{
    const auto firstOf = [this](int from, int to, const std::function<bool(const std::vector<int>&)>& breaks) {
        for (int line = from; line < to; ++line) {
            if (breaks(Line(line)))
                return std::vector<int>{line};
        }
        return std::vector<int>{};
    };
    const auto firstTwins = [this](int from, int to) {
        for (int line = from; line < to; ++line) {
            const std::vector<int> values = Line(line);
            if (!IsFilled(values))
                continue;
            // Only the earlier line is tested for being filled; a later one equal to it is then
            // filled too.
            for (int later = line + 1; later < to; ++later) {
                if (Line(later) == values)
                    return std::vector<int>{line, later};
            }
        }
        return std::vector<int>{};
    };

    // Threes come before twins and twins before balance, each for rows and then columns. The first
    // rule with a result ends the search.
    for (const auto& rule : std::initializer_list<std::function<std::vector<int>()>>{
             [&] { return firstOf(0, rows, HasThree); },
             [&] { return firstOf(rows, LineCount(), HasThree); },
             [&] { return firstTwins(0, rows); },
             [&] { return firstTwins(rows, LineCount()); },
             [&] { return firstOf(0, rows, IsUnbalanced); },
             [&] { return firstOf(rows, LineCount(), IsUnbalanced); },
         }) {
        if (std::vector<int> lines = rule(); !lines.empty())
            return lines;
    }
    return {};
}

// A row and a column passed together would list their shared cell twice.
std::vector<int> TwoColourBoard::OpenCellsOf(const std::vector<int>& lines) const
{
    std::vector<int> open;
    for (const int line : lines) {
        for (int i = 0; i < (line < rows ? columns : rows); ++i) {
            const int cell = line < rows ? line * columns + i : i * columns + line - rows;
            if (!fixed.at(cell))
                open.push_back(cell);
        }
    }
    return open;
}

bool TwoColourBoard::IsSolved() const
{
    // OffendingLines finds nothing on an empty board, so the search for zeros is needed as well.
    return std::ranges::find(cells, 0) == cells.end() && OffendingLines().empty();
}

} // namespace lk
