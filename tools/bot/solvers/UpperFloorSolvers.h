#pragma once

#include "bot/solvers/Solvers.h"

namespace lk {

// The locks of the stairs, Su Li's room, the office, Mu Yizhou's flat and the third floor.
void AddUpperFloorSolvers(Solvers& solvers);

} // namespace lk
