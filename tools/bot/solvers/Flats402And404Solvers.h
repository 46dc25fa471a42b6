/*
 * Registers the solvers for three locks of these two flats.
 */
#pragma once

namespace lk {

class Solvers;

void AddFlats402And404Solvers(Solvers& solvers);

} // namespace lk
