#pragma once

#include "puzzle/locks/wheels/LockSpriteItem.h"
#include "puzzle/locks/wheels/WheelLock.h"

namespace lk {

// Wheels with pictures: what the two locks of picture wheels share, all but where the pictures come from.
class PictureWheelLock : public WheelLock {
public:
    static void Describe(Class<PictureWheelLock>& c);

protected:
    LockWheel& WheelAt(int wheel) const override { return *m_SpriteItem.at(wheel); }
    int ValueCount(int wheel) const override { return std::ssize(m_SpriteItem.at(wheel)->GetPictures()); }
    void ShowCopy(int wheel, int value) override;

    // Turns each wheel by a random number of steps, if the scene asks for that.
    void Tilt();

    std::vector<Ref<LockSpriteItem>> m_SpriteItem;
    bool m_IsNativeSize = true;

private:
    // The wheels as the room shows them.
    std::vector<Ref<Image>> m_MainSpriteImage;
    bool m_IsRotate = false;
    // The steps in a full turn, and the degrees of one.
    int m_MaxRotate = 0;
    int m_Power = 0;
};

} // namespace lk
