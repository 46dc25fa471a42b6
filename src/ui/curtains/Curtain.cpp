/*
 * Fades a sheet's alpha and tracks whether it is up. Cover and Uncover both end in FadeTo, which
 * numbers its fades so that an overtaken one can tell it is no longer the latest.
 */
#include "ui/curtains/Curtain.h"

#include "engine/ui/CanvasGroup.h"

namespace lk {

void Curtain::Describe(Class<Curtain>& c)
{
    c.Field("renderGo", &Curtain::renderGo);
}

void Curtain::Cover(Action action, Seconds time)
{
    m_IsPlay = true;
    renderGo->SetBlocksRaycasts(true);
    FadeTo(1, time, std::move(action));
}

void Curtain::Uncover(Action action, Seconds time)
{
    if (m_IsPlay)
        FadeTo(0, time, std::move(action));
    else
        action();
}

void Curtain::FadeTo(float alpha, Seconds time, Action action)
{
    const int fade = ++m_LatestFade;
    const auto show = [this, fade](float value) {
        if (fade == m_LatestFade)
            renderGo->SetAlpha(value);
    };
    const auto finish = [this, fade, alpha, show, action] {
        show(alpha);
        // If Cover starts while a fade-out is running, the old fade-out ends here with a stale
        // number and leaves the touches blocked.
        if (fade == m_LatestFade && alpha == 0) {
            renderGo->SetBlocksRaycasts(false);
            m_IsPlay = false;
        }
        // Runs last, so the action sees the final state and may start another fade.
        action();
    };

    if (time <= 0s)
        finish();
    else
        tween::To(
            this, [this] { return renderGo->Alpha(); }, show, alpha, time)
            .SetEase(Ease::Linear)
            .OnComplete({this, finish});
}

} // namespace lk
