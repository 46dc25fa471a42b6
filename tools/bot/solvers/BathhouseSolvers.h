#pragma once

#include "bot/Player.h"
#include "bot/solvers/Solvers.h"

namespace lk {

// The locks of the fourth floor that night, its far end and the bathhouse.
void AddBathhouseSolvers(Solvers& solvers);

class M2BPoolLock;
// Taps through whatever is being said until the pool game can be played again.
void HearHerOut(Player& player, const M2BPoolLock& lock);

} // namespace lk
