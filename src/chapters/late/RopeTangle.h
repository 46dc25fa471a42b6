#pragma once

#include "engine/base/Math.h"

#include <array>
#include <span>
#include <utility>
#include <vector>

namespace lk {

// Knots joined by ropes. A rope that crosses another is drawn crossed; the puzzle is solved when a drag ends with no
// crossing left. Ropes that share a knot never count as crossing each other. Knots stay inside a box.
struct RopeTangle {
    static constexpr int kKnots = 10;
    // The four ways of laying the knots out at the start: knot i starts at place arrangement[i].
    static constexpr std::array<std::array<int, kKnots>, 4> kArrangements{{
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
        {0, 5, 2, 3, 4, 1, 6, 7, 8, 9},
        {0, 1, 2, 3, 4, 5, 6, 8, 7, 9},
        {0, 1, 2, 3, 4, 5, 9, 7, 8, 6},
    }};

    enum class Outcome { Refused, Moved, Untangled };

    // Whether the two segments meet, their ends included. Segments that lie on one line meet only where they overlap.
    static bool Crosses(Vec2 p0, Vec2 p1, Vec2 q0, Vec2 q1);

    std::vector<Vec2> knots;
    std::vector<std::pair<int, int>> ropes;
    Vec2 boxMin{-240, -200};
    Vec2 boxMax{240, 200};

    // Puts knot i on place arrangement[i].
    void LayOut(std::span<const Vec2> places, int arrangement);

    // Moves a knot by `delta`, kept inside the box. Untangled says that nothing crosses any more.
    Outcome TryMove(int knot, Vec2 delta);

    // Per rope: whether it crosses another.
    std::vector<bool> Crossed() const;
    bool IsUntangled() const;
};

} // namespace lk
