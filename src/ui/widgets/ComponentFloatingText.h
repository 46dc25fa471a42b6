#pragma once

#include "engine/input/PointerHandlers.h"
#include "shell/LanguageMgr.h"
#include "ui/UIRoot.h"

namespace lk {

// A tap shows a text as the floating toast.
class ComponentFloatingText : public Component, public PointerClickHandler {
public:
    static void Describe(Class<ComponentFloatingText>& c)
    {
        c.Field("m_TextId", &ComponentFloatingText::m_TextId, IdKind::Text);
    }

private:
    void OnPointerClick(const PointerEvent&) override
    {
        UIRoot::Instance->ShowFloatingText(LanguageMgr::GetText(m_TextId));
    }

    std::string m_TextId;
};

} // namespace lk
