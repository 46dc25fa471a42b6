#pragma once

#include "puzzle/locks/Outcome.h"

#include <vector>

namespace lk {

// Stacks of numbered pieces, each listed from the bottom. The top piece of any stack may go onto any other.
struct TowerBoard {
    struct Lift {
        int from = 0;
        int to = 0;
    };

    std::vector<std::vector<int>> stacks;

    Outcome TryMove(Lift lift)
    {
        std::vector<int>& source = stacks.at(lift.from);
        if (source.empty() || lift.from == lift.to)
            return Outcome::Refused;
        stacks.at(lift.to).push_back(source.back());
        source.pop_back();
        return Outcome::Moved;
    }

    bool operator==(const TowerBoard&) const = default;
};

} // namespace lk
