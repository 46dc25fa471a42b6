#include "devtools/Register.h"

#include "engine/scene/Component.h"

namespace lk {

void RegisterDevTools([[maybe_unused]] ClassRegistry& classes) {}

} // namespace lk
