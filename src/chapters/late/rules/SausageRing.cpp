/*
 * Plays moves on a ring of hooks and makes starting racks that can be solved. Scramble makes
 * random moves away from the goal, then CanReachGoal searches for a way back, because no single
 * move undoes another.
 */
#include "chapters/late/rules/SausageRing.h"

#include <algorithm>
#include <deque>
#include <ranges>
#include <set>

namespace lk {

namespace {

constexpr int kTries = 200;
constexpr int kDrawsPerMove = 40;
// The racks of the game have six hooks of four; a search this long means a rack of another size altogether.
constexpr std::size_t kMostRacksSearched = 1'000'000;

int Before(int hook, int size)
{
    // Adding the size first keeps hook 0 from giving -1: with six hooks, (0 + 5) % 6 is 5.
    return (hook + size - 1) % size;
}
int After(int hook, int size)
{
    return (hook + 1) % size;
}

} // namespace

bool SausageRing::CanHang(int hook) const
{
    const int size = static_cast<int>(counts.size());
    // With fewer than three hooks, the two neighbours would be the same hook.
    if (size < 3 || hook < 0 || hook >= size)
        return false;
    return counts[hook] <= most - 2 && counts[Before(hook, size)] > 0 && counts[After(hook, size)] > 0;
}

SausageRing::Outcome SausageRing::TryMove(int hook)
{
    const int size = static_cast<int>(counts.size());
    if (size < 3 || hook < 0 || hook >= size)
        return Outcome::NoSuchHook;
    // Fullness is tested first, so a refusal by CanHang below can only mean an empty neighbour.
    if (counts[hook] > most - 2)
        return Outcome::TooFull;
    if (!CanHang(hook))
        return Outcome::NeighbourEmpty;
    counts[hook] += 2;
    --counts[Before(hook, size)];
    --counts[After(hook, size)];
    return IsSolved() ? Outcome::Solved : Outcome::Hung;
}

bool SausageRing::CanReachGoal() const
{
    if (counts.size() != goal.size())
        return false;
    // A breadth-first search. Moves can lead back to an earlier rack, so `seen` lets each one into
    // the queue only once. Reaching the limit counts as not finding the goal.
    std::set<std::vector<int>> seen{counts};
    std::deque<std::vector<int>> waiting{counts};
    while (!waiting.empty() && seen.size() < kMostRacksSearched) {
        SausageRing rack{waiting.front(), goal, most};
        waiting.pop_front();
        if (rack.IsSolved())
            return true;
        for (int hook = 0; hook < std::ssize(rack.counts); ++hook) {
            SausageRing next = rack;
            const Outcome outcome = next.TryMove(hook);
            const bool moved = outcome == Outcome::Hung || outcome == Outcome::Solved;
            if (moved && seen.insert(next.counts).second)
                waiting.push_back(next.counts);
        }
    }
    return false;
}

std::optional<SausageRing> SausageRing::Scramble(std::vector<int> goal, int most, const std::function<int(int)>& draw,
                                                 int moves)
{
    const int size = static_cast<int>(goal.size());
    for (int attempt = 0; attempt < kTries; ++attempt) {
        SausageRing rack{goal, goal, most};
        int made = 0;
        // A draw of a blocked hook uses up a draw but makes no move. Ten moves allow at most 400
        // draws, after which the attempt is dropped.
        for (int draws = 0; made < moves && draws < moves * kDrawsPerMove; ++draws) {
            const bool dead =
                std::ranges::none_of(std::views::iota(0, size), [&](int hook) { return rack.CanHang(hook); });
            if (dead)
                break;
            const int hook = draw(size);
            if (rack.CanHang(hook)) {
                rack.TryMove(hook);
                ++made;
            }
        }
        // Random moves can come round to the goal again, so that is ruled out before the costly
        // search.
        if (made == moves && !rack.IsSolved() && rack.CanReachGoal())
            return rack;
    }
    return std::nullopt;
}

} // namespace lk
