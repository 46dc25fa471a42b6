#pragma once

#include "pack/scenes/SceneNode.h"

// The keys of a node that start with a small letter.
namespace lk::pack::Shorthands {

// `keys` is a map of them, as one template or one use of it gives them. Throws on an unknown key.
void Apply(SceneNode& node, const Value& keys);

// Once every override is in: gives a button with nothing to hit a clear image.
void Finish(SceneNode& node);

} // namespace lk::pack::Shorthands
