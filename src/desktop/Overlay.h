#pragma once

#include "engine/scene/Node.h"

namespace lk {

// Puts the scene "Desktop/NAME" in front of the game, where a phone would show a view of its own.
Ref<Node> OpenOverlay(std::string_view name);

} // namespace lk
