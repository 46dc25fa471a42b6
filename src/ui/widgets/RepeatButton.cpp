/*
 * Turns pointer events into a held state that Update polls. A press stores the time and clears
 * hadInvoke, Update fires onPress once the hold is long enough, and a release, a slide off or
 * disabling ends it.
 */
#include "ui/widgets/RepeatButton.h"

#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"

namespace lk {

void RepeatButton::Describe(Class<RepeatButton>& c)
{
    c.Field("interactable", &RepeatButton::interactable);
    c.Field("invokeOnce", &RepeatButton::invokeOnce);
    c.Field("interval", &RepeatButton::interval);
    c.Field("onClickDown", &RepeatButton::onClickDown);
    c.Field("onPress", &RepeatButton::onPress);
    c.Field("onRelease", &RepeatButton::onRelease);
    c.Field("isLoosen", &RepeatButton::isLoosen);
    c.Field("isTouchImage", &RepeatButton::isTouchImage);
    c.Field("m_touchImage", &RepeatButton::m_touchImage);
}

void RepeatButton::RemoveAddListener()
{
    onClickDown.RemoveListeners();
    onPress.RemoveListeners();
    onRelease.RemoveListeners();
}

void RepeatButton::OnPointerDown(const PointerEvent& event)
{
    // A press made while several touches are down is ignored, so a second finger does not restart
    // the timer.
    if (Input::TouchCount() > 1)
        return;
    isPointerDown = true;
    hadInvoke = false;
    recordTime = Clock::Now();
    position = event.position;
    onClickDown();
    ShowPressed(true);
}

void RepeatButton::Update()
{
    // recordTime stays at the press, so the interval delays only the first onPress: at 1s, the
    // calls then come every frame unless invokeOnce is set.
    if (isPointerDown && interactable && !(invokeOnce && hadInvoke) && Clock::Now() - recordTime > interval) {
        hadInvoke = true;
        onPress();
    }
}

void RepeatButton::OnPointerUp(const PointerEvent& event)
{
    isPointerDown = false;
    position = event.position;
    onRelease();
    ShowPressed(false);
}

void RepeatButton::OnPointerExit(const PointerEvent& event)
{
    if (!isLoosen)
        OnPointerUp(event);
}

void RepeatButton::ShowPressed(bool pressed) const
{
    // With isTouchImage on, m_touchImage needs two entries, since at() throws on a missing one.
    if (isTouchImage)
        GetComponent<Image>()->SetSprite(m_touchImage.at(pressed ? 1 : 0));
}

} // namespace lk
