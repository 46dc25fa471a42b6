/*
 * Turns the count of each column into colours 0 and 1 for its cells, taking the cells in the given
 * order.
 */
#include "chapters/late/LanternColours.h"

namespace lk::LanternColours {

std::vector<int> Colour(std::span<const int> counts, const std::array<std::array<int, kRows>, kColumns>& orders,
                        int columns, int rows)
{
    std::vector<int> colours(static_cast<std::size_t>(columns * rows), 0);
    if (counts.size() < kColumns)
        return colours;
    for (int column = 0; column < kColumns; ++column) {
        for (int place = 0; place < kRows; ++place) {
            const int cell = orders[column][place];
            if (cell < 0 || cell >= static_cast<int>(colours.size()))
                continue;
            const bool countsColourZero = column % 2 == 0;
            // With a count of 1, column 0 leaves its first cell at 0 and sets three to 1; column 1
            // does the reverse.
            colours[cell] = countsColourZero ? place >= counts[column] : place < counts[column];
        }
    }
    return colours;
}

} // namespace lk::LanternColours
