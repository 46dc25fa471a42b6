/*
 * Drives a curtain and its line of text through static calls on the instance stored in Awake. Play
 * clears the text at once, so ShowText has to come after it.
 */
#include "ui/curtains/UITransition.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Text.h"

namespace lk {

void UITransition::Describe(Class<UITransition>& c)
{
    c.Field("m_ShowText", &UITransition::m_ShowText);
}

void UITransition::Play(Action action, Seconds time)
{
    s_Instance->FadeText(0, 0s);
    s_Instance->Cover(std::move(action), time);
}

void UITransition::Hide(Action action, Seconds time)
{
    // Read before Uncover, which clears the flag at once when the time is 0.
    s_Instance->FadeText(0, IsPlay() ? time : 0s);
    s_Instance->Uncover(std::move(action), time);
}

bool UITransition::IsPlay()
{
    return s_Instance && s_Instance->m_IsPlay;
}

void UITransition::ShowText(const std::string& text, Seconds time)
{
    s_Instance->m_ShowText->SetText(text);
    s_Instance->FadeText(1, time);
}

void UITransition::SetTouch(bool allowed)
{
    // Lasts only until the next Cover or completed fade-out, which set the blocking themselves.
    s_Instance->renderGo->SetBlocksRaycasts(!allowed);
}

void UITransition::FadeText(float alpha, Seconds time) const
{
    // A fade still running would otherwise overwrite the new alpha.
    tween::Kill(m_ShowText);
    if (time > 0s)
        tween::Fade(Ref<Graphic>(m_ShowText), alpha, time);
    else
        m_ShowText->SetAlpha(alpha);
}

} // namespace lk
