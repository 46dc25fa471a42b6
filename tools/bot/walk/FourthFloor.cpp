#include "bot/walk/Route.h"
#include "bot/walk/Stretches.h"

namespace lk::stretches {

void FourthFloor(Route&) {}

void Flat401(Route&) {}

void DoorOf404(Route&) {}

void WayDown(Route&) {}

} // namespace lk::stretches
