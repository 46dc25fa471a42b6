#pragma once

namespace lk {

class Solvers;

// The lobby's abacus and bicycle.
void AddEntranceSolvers(Solvers& solvers);

} // namespace lk
