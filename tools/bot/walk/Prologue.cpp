#include "bot/walk/Route.h"
#include "bot/walk/Stretches.h"

namespace lk::stretches {

void Prologue(Route&) {}

} // namespace lk::stretches
