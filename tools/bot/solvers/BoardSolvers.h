#pragma once

#include "bot/solvers/Solvers.h"
#include "puzzle/locks/dragging/TowerBoard.h"

namespace lk {

// One for each of these folders of src/puzzle/locks.
void AddDraggingSolvers(Solvers& solvers);
void AddSlidingSolvers(Solvers& solvers);
void AddSteppingSolvers(Solvers& solvers);
void AddSwappingSolvers(Solvers& solvers);

// The lifts, from one stack to another, that take a tower board to where `isUnsolved` is false.
std::vector<TowerBoard::Lift> FindLifts(const TowerBoard& start,
                                        const std::function<bool(const TowerBoard&)>& isUnsolved);

// Drags a node by a distance in its parent's units.
void DragBy(Player& player, Ref<Node> node, Vec2 distance);

// For a lock where tapping two triggers exchanges their values. `values` and `chosen` are the lock's own, and change
// as it is played; `chosen` is negative while nothing is.
void SwapIntoOrder(Player& player, const LockBase& lock, const LockBase::Key& values, const int& chosen,
                   const LockBase::Key& order);

} // namespace lk
