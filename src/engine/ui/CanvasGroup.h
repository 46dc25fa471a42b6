#pragma once

#include "engine/ui/CanvasPart.h"

namespace lk {

// Fades a node and its descendants together. Alpha has no say in input: a group at 0 still blocks.
class CanvasGroup : public CanvasPart {
public:
    static void Describe(Class<CanvasGroup>& c);

    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = glm::clamp(alpha, 0.f, 1.f); }

    // When off, the buttons and other controls inside swallow their taps.
    bool IsInteractable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }

    // When off, the pointer passes through everything inside.
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_BlocksRaycasts = blocks; }

private:
    void Enlist(CanvasParts& parts) override { parts.group = IsEnabled() ? this : parts.group; }

    float m_Alpha = 1;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
};

} // namespace lk
