/*
 * Sets the shadow's alpha to 1 on a press and 0 on a release, each time before the base button
 * handles the event.
 */
#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

namespace lk {

// A button that shows a shadow while it is pressed.
class ShadowButton : public Button {
public:
    static void Describe(Class<ShadowButton>& c) { c.Field("m_ShadowImage", &ShadowButton::m_ShadowImage); }

    void OnPointerDown(const PointerEvent& event) override
    {
        m_ShadowImage->SetAlpha(1);
        Button::OnPointerDown(event);
    }

    void OnPointerUp(const PointerEvent& event) override
    {
        m_ShadowImage->SetAlpha(0);
        Button::OnPointerUp(event);
    }

private:
    void Start() override
    {
        // An image set in the scene data is kept; otherwise the one on this node serves.
        if (!m_ShadowImage)
            m_ShadowImage = GetComponent<Image>();
    }

    Ref<Image> m_ShadowImage;
};

} // namespace lk
