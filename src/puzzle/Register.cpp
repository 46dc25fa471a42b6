#include "puzzle/Register.h"

#include "engine/scene/Component.h"

namespace lk {

void RegisterPuzzle([[maybe_unused]] ClassRegistry& classes) {}

} // namespace lk
