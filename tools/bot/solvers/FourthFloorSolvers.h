#pragma once

#include "bot/solvers/Solvers.h"

namespace lk {

// The dial of 401, and the locks inside that flat.
void AddFourthFloorSolvers(Solvers& solvers);

} // namespace lk
