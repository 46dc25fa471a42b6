#pragma once

#include "engine/scene/reflection/Reflection.h"

namespace lk {

// The classes that only tests/content uses.
void RegisterTestClasses();

} // namespace lk
