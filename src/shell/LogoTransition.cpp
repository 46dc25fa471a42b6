/*
 * Plays the splash as a chain: ShowLogo creates it, Start finds its parts, ShowLight fades it in
 * and shines, and StartWindow holds before reporting. The static m_LogoTransition, set in Start
 * and cleared in Remove, tells RemoveLogo whether there is a splash to fade out.
 */
#include "shell/LogoTransition.h"

#include "core/extensions/UiExtensions.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/ShineSweep.h"

namespace lk {

namespace {

constexpr Seconds kFadeInTime = 1s;
constexpr Seconds kHoldTime = 800ms;
constexpr Seconds kFadeOutTime = 800ms;

} // namespace

void LogoTransition::Describe(Class<LogoTransition>& c)
{
    c.Method("CheckResLoad", [](LogoTransition&) { RemoveLogo({}); });
    c.Method("Test", [](LogoTransition&) { ShowLogo([] { RemoveLogo({}); }, nullptr, true); });
}

void LogoTransition::ShowLogo(Action onAnimationEnd, std::shared_ptr<Sprite> picture, bool tapTapShow)
{
    const auto prefab = Resources::Load<Prefab>("Logo/Prefabs/LogoTransition");
    if (!prefab) {
        // Counts as a finished animation, or AppLaunch would wait for its flag for ever.
        onAnimationEnd();
        return;
    }
    LogoTransition& splash = *prefab->Instantiate()->GetComponent<LogoTransition>();
    splash.OnAnimationEnd = std::move(onAnimationEnd);
    // Must be set before Start runs, which reads it to replace the template's picture.
    splash.logoSpr = std::move(picture);
    splash.TapTapShow = tapTapShow;
}

void LogoTransition::RemoveLogo(Action removed)
{
    if (m_LogoTransition)
        m_LogoTransition->StartRoutine(m_LogoTransition->Remove(std::move(removed)));
    else
        CallAfter(0s, std::move(removed));
}

void LogoTransition::DelayStart(Seconds delay, Action action)
{
    CallAfter(delay, {this, std::move(action)});
}

void LogoTransition::Start()
{
    m_LogoTransition = this;
    m_CanvasGroup = GetNode().Find("Bg")->GetComponent<CanvasGroup>();
    m_LogoImage = GetNode().Find("Bg/Logo")->GetComponent<Image>();
    m_shiny = m_LogoImage->GetComponent<ShineSweep>();
    m_TapTapImage = GetNode().Find("Bg/TapTap");
    if (logoSpr) {
        m_LogoImage->SetSprite(logoSpr);
        m_LogoImage->SetNativeSize();
    }
    StartRoutine(ShowLight());
}

Routine LogoTransition::ShowLight()
{
    co_await tween::Fade(m_CanvasGroup, 1, kFadeInTime);
    co_await m_shiny->Play();
    StartWindow();
}

void LogoTransition::StartWindow()
{
    // Comes 1.8 s plus the shine after the fade began: 1 s of fading, the shine, then 0.8 s of
    // holding.
    DelayStart(kHoldTime, OnAnimationEnd);
}

Routine LogoTransition::Remove(Action removed)
{
    // Not awaited, so it fades together with the logo over the same 800 ms.
    if (m_TapTapImage)
        Extension::Hide(m_TapTapImage->GetComponent<Image>(), kFadeOutTime);
    co_await Extension::Hide(m_LogoImage, kFadeOutTime);
    GetNode().Destroy();
    // Cleared so that a later RemoveLogo takes its other branch and starts no routine on a
    // destroyed splash.
    m_LogoTransition = nullptr;
    CallAfter(0s, std::move(removed));
}

} // namespace lk
