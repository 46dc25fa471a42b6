#pragma once

#include "engine/scene/Node.h"

// What a player could touch, for the automatic player and for tests. Positions are in screen units, y up.
namespace lk::PointerTargets {

// The node that would act on a tap there: the one that gets the click, or failing that the press.
Ref<Node> TapTargetAt(Vec2 screen);
Ref<Node> DragTargetAt(Vec2 screen);

// The active nodes with a click, press or drag handler, covered or not, but for controls that are not interactable.
std::vector<Ref<Node>> All();

// A point, as near its middle as can be found, where a finger reaches the node: its own handlers if it has any, or
// else its graphics. None if it is covered or off the screen.
std::optional<Vec2> FindSpot(Ref<Node> node);

// The upright box round the node as its canvas shows it.
Rect ScreenBounds(Ref<Node> node);

} // namespace lk::PointerTargets
