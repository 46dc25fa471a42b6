#include "engine/ui/controls/Control.h"

#include "engine/scene/Screen.h"
#include "engine/ui/CanvasGroup.h"

namespace lk {

namespace {

constexpr Color kPressedTint{0.72f, 0.72f, 0.72f, 1};
// A control larger than this is a backdrop that catches taps, and dimming it would make the whole screen flicker.
constexpr float kBackdropArea = Screen::kDesignSize.x * Screen::kDesignSize.y / 5;

} // namespace

void Control::Describe(Class<Control>& c)
{
    c.Field("interactable", &Control::m_Interactable);
    c.Field("pressed_tint", &Control::m_PressedTint);
    c.Field("disabled_tint", &Control::m_DisabledTint);
    c.Method("SetInteractable", &Control::SetInteractable);
}

bool Control::IsInteractable() const
{
    for (Ref<Node> node = &GetNode(); node; node = node->Parent()) {
        if (const CanvasGroup* group = CanvasParts::Of(*node).group; group && !group->IsInteractable())
            return false;
    }
    return m_Interactable;
}

Color Control::Tint() const
{
    if (!m_Interactable)
        return m_DisabledTint;
    if (!IsPressed())
        return kWhite;
    const Vec2 size = GetNode().Size();
    return m_PressedTint.value_or(size.x * size.y > kBackdropArea ? kWhite : kPressedTint);
}

} // namespace lk
