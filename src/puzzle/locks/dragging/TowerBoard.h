#pragma once

#include "puzzle/locks/Outcome.h"

#include <vector>

namespace lk {

// Stacks of numbered pieces, each listed from the bottom. The top piece of any stack may go onto any other; or, where
// `onLargerOnly` is set as in the Tower of Hanoi, onto an empty stack or a piece with a greater number.
struct TowerBoard {
    struct Lift {
        int from = 0;
        int to = 0;
    };

    std::vector<std::vector<int>> stacks;
    bool onLargerOnly = false;

    bool Fits(int piece, int onto) const
    {
        const std::vector<int>& target = stacks.at(onto);
        return !onLargerOnly || target.empty() || target.back() > piece;
    }

    Outcome TryMove(Lift lift)
    {
        std::vector<int>& source = stacks.at(lift.from);
        if (source.empty() || lift.from == lift.to || !Fits(source.back(), lift.to))
            return Outcome::Refused;
        stacks.at(lift.to).push_back(source.back());
        source.pop_back();
        return Outcome::Moved;
    }

    bool operator==(const TowerBoard&) const = default;
};

} // namespace lk
