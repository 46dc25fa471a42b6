/*
 * Keeps the window's flags in step with its node. Closing only deactivates the node, so the same
 * window can be opened again.
 */
#include "ui/windows/WindowBase.h"

#include "shell/SoundManager.h"

namespace lk {

void WindowBase::Describe(Class<WindowBase>& c)
{
    c.Field("m_Depth", &WindowBase::m_Depth);
    c.Method("Open", &WindowBase::Open);
    c.Method("Close", &WindowBase::Close);
    c.Method("Btn_CloseWindow", &WindowBase::Btn_CloseWindow);
}

void WindowBase::Init()
{
    isInit = true;
}

void WindowBase::Open()
{
    isOpen = true;
    SetActive(true);
    // Among siblings the last is drawn on top, so the newest window covers the others.
    GetNode().SetAsLastSibling();
}

void WindowBase::Close()
{
    isOpen = false;
    SetActive(false);
}

void WindowBase::Btn_CloseWindow()
{
    SoundManager::ClickEffect();
    Close();
}

} // namespace lk
