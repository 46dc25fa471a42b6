#pragma once

#include "engine/base/Math.h"

#include <array>
#include <span>
#include <vector>

namespace lk {

using Triangle = std::array<Vec2, 3>;

// Positive when the outline runs counter-clockwise.
float SignedArea(std::span<const Vec2> outline);

// The outline may run either way, and its edge counts as inside. One without area contains nothing.
bool ConvexContains(std::span<const Vec2> outline, Vec2 point);

// Cuts up an outline that may be concave and may run either way.
std::vector<Triangle> Triangulate(std::vector<Vec2> outline);

} // namespace lk
