#include "bot/solvers/NightBlockSolvers.h"

#include "bot/solvers/Solvers.h"
#include "chapters/early/passage4a/HumanHeadMoveLock.h"

namespace lk {

void AddNightBlockSolvers(Solvers& solvers)
{
    solvers.Add(+[](Player& player, const HumanHeadMoveLock& dolls) { CycleEachTrigger(player, dolls); });
}

} // namespace lk
