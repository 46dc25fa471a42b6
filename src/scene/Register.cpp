#include "scene/Register.h"

#include "engine/scene/Component.h"

namespace lk {

void RegisterScene([[maybe_unused]] ClassRegistry& classes) {}

} // namespace lk
