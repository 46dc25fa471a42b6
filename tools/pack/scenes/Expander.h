#pragma once

#include "pack/scenes/SceneLibrary.h"
#include "pack/scenes/SceneNode.h"

namespace lk::pack {

// Works out a scene's templates, parameters, overrides and repeats.
std::unique_ptr<SceneNode> Expand(const SceneSource& scene, const SceneLibrary& library);

} // namespace lk::pack
