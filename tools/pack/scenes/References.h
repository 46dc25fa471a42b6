#pragma once

#include "pack/scenes/SceneNode.h"

namespace lk::pack {

// A node, and maybe one of its components.
struct Target {
    SceneNode* node = nullptr;
    std::optional<size_t> component;
};

// What a reference such as "Lid", "../Chest/Lid@Image" or "Wheel*" means, seen from `holder`: one target unless it
// has a `*`, and never none.
std::vector<Target> Resolve(const Value& reference, SceneNode& holder);

} // namespace lk::pack
