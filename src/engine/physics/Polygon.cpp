/*
 * Measures polygon outlines, tests points against convex ones, and cuts an outline into triangles
 * by clipping its ears.
 */
#include "engine/physics/Polygon.h"

#include <algorithm>

namespace lk {
namespace {

// Positive when the way from a through b to c bends to the left.
float Turn(Vec2 a, Vec2 b, Vec2 c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// An ear is a corner that can be cut off without cutting through the rest.
bool IsEar(const Triangle& corner, std::span<const Vec2> outline)
{
    // Points equal to a corner are skipped, since ConvexContains counts the border as inside.
    return std::ranges::none_of(
        outline, [&](Vec2 point) { return std::ranges::count(corner, point) == 0 && ConvexContains(corner, point); });
}

} // namespace

float SignedArea(std::span<const Vec2> outline)
{
    // Sums a fan of triangles from the first point: (0, 0), (2, 0), (0, 2) gives 4 / 2 = 2, and in
    // reverse -2. Fewer than three points give 0.
    float twice = 0;
    for (std::size_t i = 2; i < outline.size(); ++i)
        twice += Turn(outline[0], outline[i - 1], outline[i]);
    return twice / 2;
}

bool ConvexContains(std::span<const Vec2> outline, Vec2 point)
{
    const float area = SignedArea(outline);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // Multiplying by the area makes either winding work. A point on the border gives 0 and
        // counts as inside.
        if (Turn(outline[i], outline[(i + 1) % outline.size()], point) * area < 0)
            return false;
    }
    return area != 0;
}

std::vector<Triangle> Triangulate(std::vector<Vec2> outline)
{
    // Made counterclockwise, so that a corner with negative area below is a dent.
    if (SignedArea(outline) < 0)
        std::ranges::reverse(outline);

    std::vector<Triangle> triangles;
    for (std::size_t i = 0; outline.size() >= 3 && i < outline.size();) {
        const std::size_t count = outline.size();
        const Triangle corner{outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count]};
        const float area = SignedArea(corner);
        if (area < 0 || !IsEar(corner, outline)) {
            ++i;
            continue;
        }
        // A corner on a straight line is removed without leaving a triangle.
        if (area > 0)
            triangles.push_back(corner);
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
        // Starts over, since a cut can make an ear of a corner that was passed before.
        i = 0;
    }
    return triangles;
}

} // namespace lk
