#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/ui/CanvasPart.h"

namespace lk {

// The base of buttons, toggles, sliders and text fields. It dims the node and its descendants while it is pressed.
class Control : public CanvasPart, public PointerDownHandler, public PointerUpHandler, public PointerCrossHandler {
public:
    static void Describe(Class<Control>& c);

    // Also asks the groups above it. A control that is not interactable still swallows its taps.
    bool IsInteractable() const;
    void SetInteractable(bool interactable) { m_Interactable = interactable; }

    bool IsPressed() const { return m_Held && m_Inside; }
    Color Tint() const;

    void OnPointerDown(const PointerEvent&) override { m_Held = IsInteractable(); }
    void OnPointerUp(const PointerEvent&) override { m_Held = false; }
    void OnPointerEnter(const PointerEvent&) override { m_Inside = true; }
    void OnPointerExit(const PointerEvent&) override { m_Inside = false; }

protected:
    void OnDisable() override { m_Held = m_Inside = false; }

private:
    void Enlist(CanvasParts& parts) override { parts.control = IsEnabled() ? this : parts.control; }

    bool m_Interactable = true;
    std::optional<Color> m_PressedTint;
    Color m_DisabledTint;
    bool m_Held = false;
    bool m_Inside = false;
};

} // namespace lk
