#pragma once

#include "puzzle/locks/Outcome.h"

#include <vector>

namespace lk {

// Parts at heights from 0 to `top`, which all travel the same way. One that can go no further turns them all round.
struct ShuttleBoard {
    std::vector<int> heights;
    int top = 0;
    // 1 up, -1 down.
    int way = 1;

    Outcome TryMove(int part)
    {
        int& height = heights.at(part);
        if (way > 0 ? height >= top : height <= 0)
            way = -way;
        height += way;
        return Outcome::Moved;
    }
};

} // namespace lk
