/*
 * Puts translated words into the Text components of a node and keeps them in step with the
 * language. OnEnable and OnDisable pair the subscription; Refresh does the lookup, while SetValue
 * writes given words and bypasses it.
 */
#include "ui/LanguageTextComponent.h"

#include "core/dispatch/EventCenter.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/graphics/Text.h"
#include "shell/LanguageMgr.h"

namespace lk::Language {

void LanguageTextComponent::Describe(Class<LanguageTextComponent>& c)
{
    c.Field("LanguageID", &LanguageTextComponent::m_LanguageID, IdKind::Text);
    c.Field("m_Targets", &LanguageTextComponent::m_Targets);
    c.Method("SetValue", &LanguageTextComponent::SetValue);
}

void LanguageTextComponent::Awake()
{
    if (m_Targets.empty())
        m_Targets = GetNode().GetComponents<Text>();
}

void LanguageTextComponent::OnEnable()
{
    EventCenter::AddEvent(this, EventCenterName::LanguageChanged, {this, &LanguageTextComponent::Refresh});
    // A language change while disabled did not reach this component, so the text is looked up at
    // each enabling.
    Refresh();
}

void LanguageTextComponent::OnDisable()
{
    EventCenter::RemoveEvent(this);
}

void LanguageTextComponent::Refresh()
{
    if (LanguageID().empty())
        return;
    const std::string text = LanguageMgr::GetText(LanguageID());
    // Keeps the text last shown, not a language. If the lookup gives the same words again nothing
    // is written, so words put there by SetValue survive.
    if (std::exchange(m_ShownLanguage, text) == text)
        return;
    for (const Ref<Text>& target : m_Targets) {
        if (target)
            target->SetText(text);
    }
}

void LanguageTextComponent::SetValue(const std::string& value) const
{
    const Ref<Text> text = GetComponent<Text>();
    if (value.empty() || !text)
        return;
    const auto field = GetNode().GetComponentInParent<TextField>();
    if (field && field->Label() == text)
        field->SetText(value);
    else
        text->SetText(value);
}

} // namespace lk::Language
