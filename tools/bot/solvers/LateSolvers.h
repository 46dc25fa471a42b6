#pragma once

namespace lk {

class Solvers;

void AddLateSolvers(Solvers& solvers);

} // namespace lk
