#pragma once

#include <array>
#include <span>
#include <vector>

namespace lk {

// The clue of the lantern wall: once the lanterns are home, the words of its first four columns light up in two
// colours, so that each column counts one of the fruit plates of the altar. In columns 0 and 2 the count is the words
// that stay in colour 0; in columns 1 and 3 it is those in colour 1. The order in which a column's cells are taken is
// drawn once, so that the same colours come back.
namespace LanternColours {

inline constexpr int kColumns = 4;
inline constexpr int kRows = 4;

// For each cell of the board (column + columns x row), 0 or 1; cells outside the four columns and rows get 0. With no
// counts nothing is coloured, and every cell gets 0.
std::vector<int> Colour(std::span<const int> counts, const std::array<std::array<int, kRows>, kColumns>& orders,
                        int columns, int rows);

} // namespace LanternColours
} // namespace lk
