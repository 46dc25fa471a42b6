#pragma once

#include "engine/scene/Component.h"

namespace lk {

// A marker for scene data.
class DebugUILine : public Component {};

} // namespace lk
