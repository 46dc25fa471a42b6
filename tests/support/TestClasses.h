#pragma once

#include "engine/scene/Reflection.h"

namespace lk {

// The classes that only tests/content uses.
void RegisterTestClasses();

} // namespace lk
