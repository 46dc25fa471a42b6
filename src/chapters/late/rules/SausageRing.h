#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace lk {

// Strings of sausages on the hooks of a round rack. Hanging a pair more on a hook takes one string from each hook
// beside it, so the rack always holds as many strings as it did. A hook cannot take more than `most`, and a hook
// with an empty neighbour cannot take any. The rack is right when every hook holds as many as its tag says.
struct SausageRing {
    enum class Outcome { Hung, TooFull, NeighbourEmpty, NoSuchHook, Solved };

    // By hook, round the rack: the first and the last are neighbours.
    std::vector<int> counts;
    std::vector<int> goal;
    int most = 0;

    bool CanHang(int hook) const;
    Outcome TryMove(int hook);
    bool IsSolved() const { return counts == goal; }
    // Whether moves can still bring the rack to its goal.
    bool CanReachGoal() const;

    // A start made from the goal by `moves` random moves, which differs from the goal and can be brought back to it.
    // A draw that runs into a rack where nothing can be hung starts again. None when no such start turns up: a goal
    // from which every way leads to a dead rack. `draw(n)` gives a number from 0 up to n.
    static std::optional<SausageRing> Scramble(std::vector<int> goal, int most, const std::function<int(int)>& draw,
                                               int moves = 10);
};

} // namespace lk
