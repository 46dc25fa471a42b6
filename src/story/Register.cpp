#include "story/Register.h"

#include "engine/scene/Component.h"

namespace lk {

void RegisterStory([[maybe_unused]] ClassRegistry& classes) {}

} // namespace lk
