#pragma once

namespace lk {

class Solvers;

// The locks of the viewing room, flat 303 and flat 403.
void AddPharmacySolvers(Solvers& solvers);

} // namespace lk
