#pragma once

#include "puzzle/locks/Outcome.h"

#include <array>
#include <vector>

namespace lk {

// Coloured beads on three rings that share some of their places.
struct RingBoard {
    static constexpr int kRings = 3;

    // By place.
    std::vector<int> colours;
    // The places of each ring. A turn hands every bead to the place listed before its own.
    std::array<std::vector<int>, kRings> rings;

    Outcome TryMove(int ring)
    {
        const std::vector<int>& places = rings.at(ring);
        for (std::size_t k = 1; k < places.size(); ++k)
            std::swap(colours.at(places[k - 1]), colours.at(places[k]));
        return Outcome::Moved;
    }
};

} // namespace lk
