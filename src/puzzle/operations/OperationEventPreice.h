#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace lk {

// A layer that hands pointer events on to the one object right beneath it. Its canvas needs the plain raycaster.
class OperationEventPreice : public Component,
                             public PointerClickHandler,
                             public PointerDownHandler,
                             public PointerUpHandler,
                             public DragHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;

private:
    template <class Handler>
    void PassEvent(const PointerEvent& event, void (Handler::*method)(const PointerEvent&)) const;
};

} // namespace lk
