#pragma once

#include "puzzle/locks/Outcome.h"

#include <vector>

namespace lk {

// The rules of the money box: four wheels of signs. The key is the two friends of the sign that the sugar painter's
// wheel stopped at, then the two friends of the sign across from it; each pair opens in either order.
struct ZodiacWheels {
    int signs = 12;
    std::vector<int> key;
    std::vector<int> wheels;

    // A sign's friends are the others of the last group that holds it, in the group's order; group 0 when none does.
    static std::vector<int> KeyFor(int sector, const std::vector<std::vector<int>>& groups, int signs = 12);

    // The wheel turns to the next sign.
    Outcome TryMove(int wheel);
    bool IsSolved() const;
};

} // namespace lk
