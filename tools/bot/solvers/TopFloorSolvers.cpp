#include "bot/solvers/TopFloorSolvers.h"

#include "chapters/late/bedrooms/M44BAlphabetLock.h"

namespace lk {
namespace {

// Presses the word that the watch blinks, letter by letter.
void SolveAlphabet(Player& player, const M44BAlphabetLock& lock)
{
    for (const int letter : lock.m_Key)
        TapTrigger(player, lock, letter);
}

} // namespace

void AddTopFloorSolvers(Solvers& solvers)
{
    solvers.Add(SolveAlphabet);
}

} // namespace lk
