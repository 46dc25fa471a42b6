#pragma once

#include "bot/solvers/Solvers.h"

namespace lk {

// The locks of 404's bedrooms, the altar and the roof that no other solver fits.
void AddTopFloorSolvers(Solvers& solvers);

} // namespace lk
