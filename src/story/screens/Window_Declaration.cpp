/*
 * Shows the launch notice with two routines. Appear fades in a splash on one channel and then the
 * notice; LeaveForTitle fades the notice out and hands over to the title behind a curtain. The
 * notice takes touches just between the end of the first and the press that starts the second.
 */
#include "story/screens/Window_Declaration.h"

#include "core/Tools.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "story/screens/Window_Start.h"
#include "ui/curtains/UITransition.h"
#include "ui/windows/WindowManager.h"

namespace lk {

namespace {

constexpr Seconds kSplashHold = 3s;
constexpr Seconds kCurtainTime = 1s;

} // namespace

void Window_Declaration::Describe(Class<Window_Declaration>& c)
{
    c.Field("m_Fo", &Window_Declaration::m_Fo);
    c.Field("m_Declaration", &Window_Declaration::m_Declaration);
    c.Field("m_HuaweiGo", &Window_Declaration::m_HuaweiGo);
    c.Field("m_FoCurve", &Window_Declaration::m_FoCurve);
    c.Field("m_FadeTime", &Window_Declaration::m_FadeTime);
    c.Field("m_DeclarationFadeTime", &Window_Declaration::m_DeclarationFadeTime);
    c.Method("Btn_Confirm", &Window_Declaration::Btn_Confirm);
}

void Window_Declaration::OpenWindow()
{
    WindowManager::OpenWindow<Window_Declaration>();
}

void Window_Declaration::CloseWindow()
{
    WindowManager::CloseWindow(WindowName::Window_Declaration);
}

void Window_Declaration::Open()
{
    WindowBase::Open();
    // The fades in Appear and LeaveForTitle run up to 1, so each group has to start from 0.
    for (const Ref<CanvasGroup>& group : {m_Fo, m_Declaration, m_HuaweiGo})
        group->SetAlpha(0);
    StartRoutine(Appear());
}

Routine Window_Declaration::Appear()
{
    SetPanelTouchable(false);
    if (Tools::ChannelName() == "HuaWei") {
        m_HuaweiGo->SetActive(true);
        co_await tween::Fade(m_HuaweiGo, 1, m_DeclarationFadeTime);
        co_await kSplashHold;
        // This fade is not awaited, so the notice comes in while the splash goes out. The node is
        // switched off once it is invisible.
        tween::Fade(m_HuaweiGo, 0, m_DeclarationFadeTime).OnComplete({this, [this] { m_HuaweiGo->SetActive(false); }});
    }
    co_await tween::Fade(m_Declaration, 1, m_DeclarationFadeTime);
    SetPanelTouchable(true);
}

void Window_Declaration::Btn_Confirm()
{
    // Blocked before the routine starts, so a second press cannot run it twice.
    SetPanelTouchable(false);
    StartRoutine(LeaveForTitle());
}

Routine Window_Declaration::LeaveForTitle()
{
    co_await tween::Fade(m_Declaration, 0, m_DeclarationFadeTime);
    co_await tween::Fade(m_Fo, 1, m_FadeTime).SetEase(m_FoCurve);
    co_await UICurtainIn(kCurtainTime);
    // The curtain is fully drawn by now, which hides the exchange of windows. Nothing is awaited
    // after CloseWindow, so the routine does not need this window any longer.
    Window_Start::OpenWindow();
    CloseWindow();
    UITransition::Hide({}, kCurtainTime);
}

void Window_Declaration::SetPanelTouchable(bool touchable) const
{
    m_Declaration->SetInteractable(touchable);
    m_Declaration->SetBlocksRaycasts(touchable);
}

} // namespace lk
