#include "chapters/Register.h"

#include "engine/scene/Component.h"

namespace lk {

void RegisterChapters([[maybe_unused]] ClassRegistry& classes) {}

} // namespace lk
