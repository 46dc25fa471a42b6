#pragma once

#include "puzzle/locks/Outcome.h"

#include <vector>

namespace lk {

// The rules of the three dolls on their stands: each tap raises a doll a step and, when they rebound, lowers it again
// from the top, a step at a time, down to the bottom.
struct HeadSteps {
    std::vector<int> steps;
    // Steps from 0 to one less than this.
    int count = 3;
    bool rebound = true;
    // Per doll, on its way down.
    std::vector<bool> down;

    Outcome TryMove(int doll);
    // Back to the start, each doll on its way up.
    void Reset(std::vector<int> start);
};

} // namespace lk
