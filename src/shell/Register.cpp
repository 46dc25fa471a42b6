#include "shell/Register.h"

#include "engine/scene/Component.h"

namespace lk {

void RegisterShell([[maybe_unused]] ClassRegistry& classes) {}

} // namespace lk
