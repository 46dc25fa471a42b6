#pragma once

#include <vector>

namespace lk {

// Stacks of numbered pieces, each listed from the bottom. The top piece of any stack may go onto any other.
struct TowerBoard {
    struct Lift {
        int from = 0;
        int to = 0;
    };

    std::vector<std::vector<int>> stacks;

    bool TryMove(Lift lift)
    {
        std::vector<int>& source = stacks.at(lift.from);
        if (source.empty() || lift.from == lift.to)
            return false;
        stacks.at(lift.to).push_back(source.back());
        source.pop_back();
        return true;
    }

    bool operator==(const TowerBoard&) const = default;
};

} // namespace lk
