#pragma once

#include "engine/ui/controls/Control.h"

namespace lk {

// Turns a tap on the node's graphic, or on a descendant's, into an event.
class Button : public Control, public PointerClickHandler {
public:
    static void Describe(Class<Button>& c) { c.Field("on_click", &Button::onClick); }

    void OnPointerClick(const PointerEvent&) override
    {
        if (IsInteractable())
            onClick();
    }

    Event<> onClick;
};

} // namespace lk
