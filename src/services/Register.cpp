#include "services/Register.h"

#include "engine/scene/Component.h"

namespace lk {

void RegisterServices([[maybe_unused]] ClassRegistry& classes) {}

} // namespace lk
