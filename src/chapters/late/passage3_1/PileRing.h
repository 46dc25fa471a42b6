#pragma once

#include "puzzle/locks/Outcome.h"

#include <optional>
#include <vector>

namespace lk {

// Piles of pieces on places round a ring, the first and the last side by side. A move on a place takes one piece
// from each of its two neighbours and lays both on it, so the pieces in all never change. A place may hold no more
// than `most`, and a neighbour with no piece has none to give.
struct PileRing {
    enum class Refusal {
        TooFull,       // the place would hold more than `most`
        NeighbourEmpty // a neighbour has no piece to give
    };

    std::vector<int> piles;
    int most = 0;

    int Size() const { return static_cast<int>(piles.size()); }
    int Before(int place) const { return (place + Size() - 1) % Size(); }
    int After(int place) const { return (place + 1) % Size(); }

    // Why a move on the place is refused, if it is.
    std::optional<Refusal> Refuses(int place) const;
    Outcome TryMove(int place);

    // Whether some moves take the ring from here to `goal`. The search is bounded; beyond the bound it says no.
    bool Reaches(const std::vector<int>& goal) const;

    bool operator==(const PileRing&) const = default;
};

} // namespace lk
