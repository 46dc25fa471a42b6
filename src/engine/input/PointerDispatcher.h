#pragma once

#include "engine/input/PointerHandlers.h"

namespace lk {

// Follows one finger from press to release, and turns that into the handlers' events.
class PointerDispatcher {
public:
    void Press(Vec2 position);
    // Once a frame while the finger is down, whether or not it has moved.
    void Hold(Vec2 position);
    void Release(Vec2 position);

    static void Wheel(Vec2 position, Vec2 notches);

private:
    void BeginDrag();
    void CrossTo(Ref<Node> node);

    PointerEvent m_Event;
    Ref<Node> m_Pressed;
    Ref<Node> m_Clicked;
    Ref<Node> m_Dragged;
    std::vector<Ref<Node>> m_Entered;
    std::vector<Ref<Node>> m_Inside;
};

} // namespace lk
