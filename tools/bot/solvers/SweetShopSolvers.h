#pragma once

namespace lk {

class Solvers;

// The sugar man's stove, the dough man's photos, the burner, the money box, the coin box and Granny He's vases.
void AddSweetShopSolvers(Solvers& solvers);

} // namespace lk
