#pragma once

namespace lk {

class Solvers;

// For the families in the folders wheels, typing, toggles, sequences and slots of src/puzzle/locks.
void AddKeySolvers(Solvers& solvers);

} // namespace lk
