#include "ui/UITopFloatText.h"

#include "engine/anim/Animator.h"
#include "engine/ui/graphics/Text.h"
#include "shell/LanguageMgr.h"

namespace lk {

void UITopFloatText::Describe(Class<UITopFloatText>& c)
{
    c.Field("m_Text", &UITopFloatText::m_Text);
    c.Field("_Animator", &UITopFloatText::m_Animator);
    c.Method("Show", &UITopFloatText::Show, IdKind::Text);
}

void UITopFloatText::ShowText(const std::string& text)
{
    if (Instance)
        Instance->Show(text);
}

void UITopFloatText::Show(const std::string& text) const
{
    SetText(text);
    m_Animator->Play("Play");
}

void UITopFloatText::SetText(const std::string& text) const
{
    m_Text->SetText(LanguageMgr::GetText(text));
}

} // namespace lk
