#pragma once

#include "engine/input/Key.h"
#include "engine/scene/Component.h"

namespace lk {

// A component that can be typed into.
class TypingHandler {
public:
    virtual ~TypingHandler() = default;
    virtual void OnText(std::string_view text) = 0;
    virtual void OnComposition(std::string_view text) = 0;
    virtual void OnKey(Key key) = 0;
    virtual void OnFocusLost() = 0;
    // In screen units.
    virtual Rect TypingArea() const = 0;
};

// Who gets what is typed. A press anywhere else takes the focus away before it does anything more.
namespace Keyboard {

// The component must be a TypingHandler, or none.
void SetFocus(Ref<Component> component);
Ref<Component> Focus();

// Where an input method should show its candidates; none while nothing wants text.
std::optional<Rect> TypingArea();

} // namespace Keyboard

} // namespace lk
