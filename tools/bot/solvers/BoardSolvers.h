#pragma once

#include "bot/solvers/Solvers.h"

namespace lk {

// One for each of these folders of src/puzzle/locks.
void AddDraggingSolvers(Solvers& solvers);
void AddSlidingSolvers(Solvers& solvers);
void AddSteppingSolvers(Solvers& solvers);
void AddSwappingSolvers(Solvers& solvers);

// Drags a node by a distance in its parent's units.
void DragBy(Player& player, Ref<Node> node, Vec2 distance);

// For a lock where tapping two triggers exchanges their values. `values` and `chosen` are the lock's own, and change
// as it is played; `chosen` is negative while nothing is.
void SwapIntoOrder(Player& player, const LockBase& lock, const LockBase::Key& values, const int& chosen,
                   const LockBase::Key& order);

} // namespace lk
