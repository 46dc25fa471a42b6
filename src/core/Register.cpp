#include "core/Register.h"

#include "engine/scene/Component.h"

namespace lk {

void RegisterCore([[maybe_unused]] ClassRegistry& classes) {}

} // namespace lk
