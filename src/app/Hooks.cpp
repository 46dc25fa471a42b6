#include "app/Hooks.h"

namespace lk {

void ConnectHooks() {}

void RunStartUpHooks() {}

} // namespace lk
