/*
 * Decides which ropes between movable knots cross. LayOut places the knots, TryMove shifts one and
 * then has IsUntangled test the whole tangle again through Crossed and Crosses. No crossing is
 * stored, so the result always follows the current knots and ropes.
 */
#include "chapters/late/RopeTangle.h"

#include <algorithm>
#include <cmath>

namespace lk {
namespace {

float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

// Below this the two ropes are taken as parallel, in canvas units squared.
constexpr float kParallel = 1;

} // namespace

bool RopeTangle::Crosses(Vec2 p0, Vec2 p1, Vec2 q0, Vec2 q1)
{
    const Vec2 d = p1 - p0;
    const Vec2 e = q1 - q0;
    const Vec2 f = q0 - p0;
    const float den = Cross(d, e);
    const float num = Cross(f, d);
    // A cross product near zero means parallel ropes; num then tells whether q0 lies on the line
    // of the first rope.
    if (std::abs(den) <= kParallel) {
        if (std::abs(num) > kParallel)
            return false;
        // On one line: they meet if their spans along it overlap.
        const Vec2 axis = glm::dot(d, d) > 0 ? d : e;
        const float length = glm::dot(axis, axis);
        if (length == 0)
            return glm::distance(p0, q0) <= 1;
        const auto along = [&](Vec2 point) { return glm::dot(point - p0, axis) / length; };
        const auto [pLow, pHigh] = std::minmax(along(p0), along(p1));
        const auto [qLow, qHigh] = std::minmax(along(q0), along(q1));
        return pLow <= qHigh && qLow <= pHigh;
    }
    // s and u are the fractions along each rope where their lines meet. For (0,0)-(10,0) and
    // (5,-5)-(5,5), den is 100 and both are 0.5, so the ropes cross.
    const float s = Cross(f, e) / den;
    const float u = num / den;
    return s >= 0 && s <= 1 && u >= 0 && u <= 1;
}

void RopeTangle::LayOut(std::span<const Vec2> places, int arrangement)
{
    // An arrangement out of range takes the nearest one, 7 becoming 3. `places` must hold at least
    // ten entries, as the indexing below is unchecked.
    const auto& order = kArrangements.at(std::clamp(arrangement, 0, static_cast<int>(kArrangements.size()) - 1));
    knots.resize(order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        knots[i] = places[order[i]];
}

RopeTangle::Outcome RopeTangle::TryMove(int knot, Vec2 delta)
{
    if (knot < 0 || knot >= static_cast<int>(knots.size()))
        return Outcome::Refused;
    // Each axis is clamped by itself: a knot at x 230 moved by 50 stops at 240 and still takes its
    // y shift.
    knots[knot] = glm::clamp(knots[knot] + delta, boxMin, boxMax);
    return IsUntangled() ? Outcome::Untangled : Outcome::Moved;
}

std::vector<bool> RopeTangle::Crossed() const
{
    std::vector<bool> crossed(ropes.size(), false);
    for (std::size_t r = 0; r < ropes.size(); ++r) {
        const auto [a, b] = ropes[r];
        for (std::size_t q = 0; q < ropes.size() && !crossed[r]; ++q) {
            const auto [c, d] = ropes[q];
            // Ropes with a common knot meet at that knot, so without this skip they would always
            // count as crossed.
            if (q == r || c == a || c == b || d == a || d == b)
                continue;
            crossed[r] = Crosses(knots.at(a), knots.at(b), knots.at(c), knots.at(d));
        }
    }
    return crossed;
}

bool RopeTangle::IsUntangled() const
{
    return std::ranges::none_of(Crossed(), [](bool crossed) { return crossed; });
}

} // namespace lk
