#pragma once

#include "puzzle/locks/Outcome.h"

#include <vector>

namespace lk {

// Lamps on a door, each wired to some others. The first tap after a reset may turn up any lamp; after that only one
// that is wired to the last lamp tapped, and never one that burns at its hottest. A tap turns the lamp up a step,
// and after the last step it goes out.
struct DoorLights {
    static constexpr int kHottest = 3;
    static constexpr int kNone = -1;

    std::vector<int> values;
    // For each lamp, those that may follow it.
    std::vector<std::vector<int>> ways;
    int steps = 1;
    int last = kNone;

    bool Takes(int lamp) const
    {
        if (lamp < 0 || lamp >= std::ssize(values))
            return false;
        if (last == kNone)
            return true;
        if (last < 0 || last >= std::ssize(ways) || values[lamp] == kHottest)
            return false;
        return std::ranges::count(ways[last], lamp) > 0;
    }

    Outcome TryMove(int lamp)
    {
        if (!Takes(lamp))
            return Outcome::Refused;
        values[lamp] = (values[lamp] + 1) % std::max(1, steps);
        last = lamp;
        return Outcome::Moved;
    }
};

} // namespace lk
