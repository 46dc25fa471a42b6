#include "desktop/Register.h"

#include "engine/scene/Component.h"

namespace lk {

void RegisterDesktop([[maybe_unused]] ClassRegistry& classes) {}

} // namespace lk
