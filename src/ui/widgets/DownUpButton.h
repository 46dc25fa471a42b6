#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace lk {

// One event for the press and one for the release.
class DownUpButton : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    static void Describe(Class<DownUpButton>& c)
    {
        c.Field("m_DownEvent", &DownUpButton::m_DownEvent);
        c.Field("m_UpEvent", &DownUpButton::m_UpEvent);
    }

    Event<> m_DownEvent;
    Event<> m_UpEvent;

private:
    void OnPointerDown(const PointerEvent&) override { m_DownEvent(); }
    void OnPointerUp(const PointerEvent&) override { m_UpEvent(); }
};

} // namespace lk
