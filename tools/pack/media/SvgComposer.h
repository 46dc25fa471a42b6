#pragma once

#include "pack/media/Pictures.h"

namespace lk::pack {

// A picture as an SVG document that stands alone: palette names are filled in, and it holds just the definitions and
// other pictures that it uses. So its text changes exactly when the picture does.
std::string ComposeSvg(const Picture& picture, const Pictures& pictures);

} // namespace lk::pack
