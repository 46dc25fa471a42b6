#include "chapters/late/passage3_1/PileRing.h"

#include <set>

namespace lk {
namespace {

// Far more boards than a ring of a lock's size can have.
constexpr std::size_t kMostBoards = 200'000;

} // namespace

std::optional<PileRing::Refusal> PileRing::Refuses(int place) const
{
    // A ring of fewer than three places would take from one neighbour twice.
    if (Size() < 3 || place < 0 || place >= Size() || piles[place] > most - 2)
        return Refusal::TooFull;
    if (piles[Before(place)] <= 0 || piles[After(place)] <= 0)
        return Refusal::NeighbourEmpty;
    return std::nullopt;
}

Outcome PileRing::TryMove(int place)
{
    if (Refuses(place))
        return Outcome::Refused;
    piles[place] += 2;
    --piles[Before(place)];
    --piles[After(place)];
    return Outcome::Moved;
}

bool PileRing::Reaches(const std::vector<int>& goal) const
{
    std::set<std::vector<int>> seen{piles};
    std::vector<PileRing> open{*this};
    while (!open.empty() && seen.size() < kMostBoards) {
        const PileRing here = open.back();
        open.pop_back();
        if (here.piles == goal)
            return true;
        for (int place = 0; place < Size(); ++place) {
            PileRing next = here;
            if (next.TryMove(place) == Outcome::Moved && seen.insert(next.piles).second)
                open.push_back(std::move(next));
        }
    }
    return false;
}

} // namespace lk
