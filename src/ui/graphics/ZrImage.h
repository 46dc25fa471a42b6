#pragma once

#include "engine/ui/graphics/Image.h"

namespace lk {

// The game's image. It needs no cached depth and no hit list of its own: a raycaster walks the canvas from the front
// and reads the raycast-target flag as it goes.
class ZrImage : public Image {};

} // namespace lk
