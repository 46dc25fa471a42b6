/*
 * Solves two locks by tapping alone: one by cycling each trigger, the other by tapping its first
 * trigger every 150 ms until it is solved.
 */
#include "bot/solvers/EntranceSolvers.h"

#include "bot/solvers/Solvers.h"
#include "chapters/early/entrance/M1AAbacusLock.h"
#include "chapters/early/entrance/M1PIBikeLock.h"
#include "engine/ui/graphics/Image.h"

namespace lk {
namespace {

void Pedal(Player& player, const M1PIBikeLock& bike)
{
    constexpr int kMostStrokes = 100;
    // After 100 strokes it returns without an error, solved or not.
    for (int stroke = 0; stroke < kMostStrokes && !bike.IsSolved(); ++stroke) {
        player.Tap(bike.m_Triggers.at(0));
        player.Wait(150ms);
    }
}

} // namespace

void AddEntranceSolvers(Solvers& solvers)
{
    solvers.Add<M1AAbacusLock>([](Player& player, const M1AAbacusLock& abacus) { CycleEachTrigger(player, abacus); });
    solvers.Add(Pedal);
}

} // namespace lk
