/*
 * Shows a window with two ways back to the title and one to the players' group. Btn_Home hands its
 * closing to GameMgr::BackToStart as a callback, while Btn_BackStart closes the window itself.
 */
#include "story/screens/Window_Preview.h"

#include "shell/GameMgr.h"
#include "shell/SoundManager.h"
#include "shell/store/JumpManager.h"
#include "ui/windows/WindowManager.h"

namespace lk {

void Window_Preview::Describe(Class<Window_Preview>& c)
{
    c.Field("m_AddChat", &Window_Preview::m_AddChat);
    c.Method("Btn_Home", &Window_Preview::Btn_Home);
    // The close button shares Btn_Home, so closing this window also leaves for the title.
    c.Method("Btn_Close", &Window_Preview::Btn_Home);
    c.Method("Btn_BackStart", &Window_Preview::Btn_BackStart);
    c.Method("Btn_QQ", &Window_Preview::Btn_QQ);
}

void Window_Preview::OpenWindow(Callback<Ref<Window_Preview>> opened)
{
    WindowManager::OpenWindow<Window_Preview>(std::move(opened));
}

Ref<Window_Preview> Window_Preview::GetWindow()
{
    return WindowManager::FindWindow<Window_Preview>();
}

// Looks the window up first, so a call that finds none does nothing. Being static, it can be
// passed on by Btn_Home without being tied to this object.
void Window_Preview::HideWindow()
{
    if (const Ref<Window_Preview> window = GetWindow())
        window->Close();
}

void Window_Preview::Init()
{
    WindowBase::Init();
    m_AddChat->SetActive(JumpManager::HasQQ());
}

void Window_Preview::Btn_Home()
{
    SoundManager::ClickEffect();
    GameMgr::BackToStart(HideWindow);
}

void Window_Preview::Btn_BackStart()
{
    SoundManager::PlayEffect(SoundName::TouchButton);
    GameMgr::BackToStart();
    Close();
}

void Window_Preview::Btn_QQ()
{
    SoundManager::PlayEffect(SoundName::TouchButton);
    JumpManager::QQ();
}

} // namespace lk
