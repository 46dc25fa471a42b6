#include "data/Register.h"

#include "engine/scene/Component.h"

namespace lk {

void RegisterData([[maybe_unused]] ClassRegistry& classes) {}

} // namespace lk
