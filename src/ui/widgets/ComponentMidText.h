#pragma once

#include "engine/input/PointerHandlers.h"
#include "ui/UIRoot.h"

namespace lk {

// A tap shows a text in the middle of the screen until the player closes it.
class ComponentMidText : public Component, public PointerClickHandler {
public:
    static void Describe(Class<ComponentMidText>& c)
    {
        c.Field("m_MidTextID", &ComponentMidText::m_MidTextID, IdKind::Text);
    }

private:
    void OnPointerClick(const PointerEvent&) override { UIRoot::Instance->ShowMidText(m_MidTextID); }

    std::string m_MidTextID;
};

} // namespace lk
