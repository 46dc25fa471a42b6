#pragma once

#include "engine/scene/Node.h"

// A component hears the pointer by deriving from these. An event climbs from the graphic that was hit to the first
// node with an enabled handler of its kind. The order is: down, begin drag, drag, up, then click or end drag.
namespace lk {

class Camera;

// Positions are in screen units, y up.
struct PointerEvent {
    Vec2 position{};
    Vec2 delta{}; // since the event before; for the first drag, since the press
    Vec2 pressPosition{};
    Vec2 wheel{};
    Ref<Node> hit;      // the topmost graphic under the pointer now
    Ref<Camera> camera; // that sees what was pressed
    bool dragging = false;

    // Where the pointer is in a node's own space; the origin if the node is flat.
    Vec2 LocalPoint(Ref<Node> node) const;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

// Goes to the node that was pressed, wherever the pointer is; early if an ancestor takes the press for a drag.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// A press and a release on the same node, with no drag between them.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// A drag that has begun goes on whatever comes to lie over it.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

// The finger comes over or leaves the node or its descendants. There is no hover: a press enters, a release leaves.
class PointerCrossHandler {
public:
    virtual ~PointerCrossHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    virtual void OnWheel(const PointerEvent& event) = 0;
};

} // namespace lk
