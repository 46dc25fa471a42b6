#pragma once

namespace lk {

class Solvers;

// The street, the courtyard, the passage and the bathhouse of that night.
void AddNightBlockSolvers(Solvers& solvers);

} // namespace lk
