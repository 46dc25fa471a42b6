#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "scene/records/ChatTips.h"
#include "scene/records/Complete.h"

namespace lk {

// A spot that plays a paragraph when it is tapped or, having none, shows a short text.
class ComponentChargeChat : public Component, public PointerClickHandler {
public:
    static void Describe(Class<ComponentChargeChat>& c);

    void OnPointerClick(const PointerEvent& event) override;

private:
    ChatTips m_ChatTips;
    records::PlaySound m_Sound;
};

} // namespace lk
