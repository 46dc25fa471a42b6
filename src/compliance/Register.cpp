#include "compliance/Register.h"

#include "engine/scene/Component.h"

namespace lk {

void RegisterCompliance([[maybe_unused]] ClassRegistry& classes) {}

} // namespace lk
