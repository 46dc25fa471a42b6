#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace lk {

struct Sprite;

// A button that reports being held: every frame once `interval` has passed, or just once.
class RepeatButton : public Component, public PointerDownHandler, public PointerUpHandler, public PointerCrossHandler {
public:
    static void Describe(Class<RepeatButton>& c);

    void RemoveAddListener();

    // Where the pointer was at the last press or release.
    Vec2 position{0};
    bool interactable = true;
    bool invokeOnce = false;
    Seconds interval = 1s;
    // A finger that slides off keeps it held.
    bool isLoosen = false;
    Event<> onClickDown;
    Event<> onPress;
    Event<> onRelease;

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void Update() override;
    void OnDisable() override { isPointerDown = false; }

    void ShowPressed(bool pressed) const;

    bool isTouchImage = false;
    // Released, pressed.
    std::vector<std::shared_ptr<Sprite>> m_touchImage;
    bool isPointerDown = false;
    bool hadInvoke = false;
    Clock::Elapsed recordTime{0};
};

} // namespace lk
