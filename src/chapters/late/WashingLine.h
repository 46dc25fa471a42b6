#pragma once

#include <vector>

namespace lk {

// Washing on a line, each piece in one or more colours. A tap picks a piece up, a tap on another swaps the two, and a
// second tap on the same one puts it back. The line is right when every two neighbours share a colour, in whatever
// order that comes about.
struct WashingLine {
    static constexpr int kNoChoice = -1;

    enum class Outcome { Refused, Chosen, Dropped, Swapped, Solved };

    std::vector<int> order;                // the piece at each place
    std::vector<std::vector<int>> colours; // by piece
    int chosen = kNoChoice;

    Outcome TryMove(int place);
    bool IsSolved() const;
};

} // namespace lk
