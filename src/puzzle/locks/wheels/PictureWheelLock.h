#pragma once

#include "puzzle/locks/KeyLock.h"

namespace lk {

class LockSpriteItem;

// What the two locks of picture wheels share: all but where the pictures come from.
class PictureWheelLock : public KeyLock {
public:
    static void Describe(Class<PictureWheelLock>& c);

protected:
    void Btn_TriggerClick(int wheel) override;
    void Show(std::span<const int> key) override;

    // Turns each wheel by a random number of steps, if the scene asks for that.
    void Tilt();

    std::vector<Ref<LockSpriteItem>> m_SpriteItem;
    bool m_IsNativeSize = true;
    bool m_IsSlider = false;
    // From a value to the next on a strip.
    Vec2 m_ItemSpace{0};

private:
    void ShowCopy(int wheel, int value);

    // The wheels as the room shows them.
    std::vector<Ref<Image>> m_MainSpriteImage;
    bool m_IsRotate = false;
    // The steps in a full turn, and the degrees of one.
    int m_MaxRotate = 0;
    int m_Power = 0;
};

} // namespace lk
