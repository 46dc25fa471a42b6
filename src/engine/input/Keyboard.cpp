/*
 * Holds the one component that is typed into, and tells a text field when it loses that place.
 */
#include "engine/input/Keyboard.h"

namespace lk::Keyboard {

namespace {

Ref<Component> g_Focus;

} // namespace

void SetFocus(Ref<Component> component)
{
    if (component == g_Focus)
        return;
    // Swapped before the call, so OnFocusLost already sees the new focus.
    if (const auto before = std::exchange(g_Focus, component).As<TypingHandler>())
        before->OnFocusLost();
}

Ref<Component> Focus()
{
    return g_Focus;
}

std::optional<Rect> TypingArea()
{
    if (const auto typing = g_Focus.As<TypingHandler>())
        return typing->TypingArea();
    return std::nullopt;
}

} // namespace lk::Keyboard
