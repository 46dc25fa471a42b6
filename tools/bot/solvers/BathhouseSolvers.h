#pragma once

#include "bot/solvers/Solvers.h"

namespace lk {

// The locks of the fourth floor that night, its far end and the bathhouse.
void AddBathhouseSolvers(Solvers& solvers);

} // namespace lk
