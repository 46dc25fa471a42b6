#pragma once

#include "pack/source/ContentError.h"

#include <glm/vec2.hpp>

namespace lk::pack {

// Draws an SVG document as a PNG file of that many pixels.
std::string Rasterise(std::string_view svg, glm::ivec2 pixels, Where where);

} // namespace lk::pack
