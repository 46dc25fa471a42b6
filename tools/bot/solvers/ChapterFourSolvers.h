#pragma once

#include "bot/solvers/Solvers.h"

namespace lk {

// The locks of the last chapter and the ending.
void AddChapterFourSolvers(Solvers& solvers);

} // namespace lk
