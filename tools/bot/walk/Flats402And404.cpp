#include "bot/walk/Route.h"
#include "bot/walk/Stretches.h"

namespace lk::stretches {

void Flat402(Route&) {}

void Flat404(Route&) {}

} // namespace lk::stretches
