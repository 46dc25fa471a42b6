/*
 * TryMove keeps the first tapped place in chosen, and the next accepted tap clears it, swapping
 * two entries of order if the places differ and judging the line only then.
 */
#include "chapters/late/WashingLine.h"

#include <algorithm>
#include <utility>

namespace lk {

WashingLine::Outcome WashingLine::TryMove(int place)
{
    if (place < 0 || place >= static_cast<int>(order.size()))
        return Outcome::Refused;
    if (chosen == kNoChoice) {
        chosen = place;
        return Outcome::Chosen;
    }
    const int first = std::exchange(chosen, kNoChoice);
    if (first == place)
        return Outcome::Dropped;
    std::swap(order[first], order[place]);
    return IsSolved() ? Outcome::Solved : Outcome::Swapped;
}

bool WashingLine::IsSolved() const
{
    // Only neighbours need agree: colours {1}, {1, 2}, {2} pass although the two ends share
    // nothing.
    const auto share = [this](int left, int right) {
        return std::ranges::any_of(colours.at(left), [&](int colour) {
            return std::ranges::find(colours.at(right), colour) != colours.at(right).end();
        });
    };
    for (std::size_t i = 1; i < order.size(); ++i)
        if (!share(order[i - 1], order[i]))
            return false;
    return true;
}

} // namespace lk
