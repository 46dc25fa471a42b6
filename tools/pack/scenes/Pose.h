#pragma once

#include "pack/scenes/SceneNode.h"

namespace lk::pack {

class Pictures;

// The node's anchors, pivot, size delta, anchored position, angles and scale.
std::array<double, 16> PoseOf(SceneNode& node, const Pictures& pictures);

} // namespace lk::pack
