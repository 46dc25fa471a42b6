#include "ui/Register.h"

#include "engine/scene/Component.h"

namespace lk {

void RegisterUi([[maybe_unused]] ClassRegistry& classes) {}

} // namespace lk
