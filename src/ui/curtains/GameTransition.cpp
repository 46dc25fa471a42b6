/*
 * Forwards static calls to the instance that Awake stores, so Awake must come before Play or Hide;
 * IsPlay answers false until then.
 */
#include "ui/curtains/GameTransition.h"

#include "engine/ui/CanvasGroup.h"

namespace lk {

void GameTransition::Play(Action action, Seconds time)
{
    s_Instance->renderGo->SetAlpha(0);
    s_Instance->Cover(std::move(action), time);
}

void GameTransition::Hide(Action action, Seconds time)
{
    s_Instance->Uncover(std::move(action), time);
}

bool GameTransition::IsPlay()
{
    return s_Instance && s_Instance->m_IsPlay;
}

} // namespace lk
