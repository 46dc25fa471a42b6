#pragma once

#include "puzzle/locks/KeyLock.h"
#include "puzzle/locks/wheels/LockWheel.h"

namespace lk {

// A row of wheels. A tap turns one on to its next value, and from the last round to the first; set them all right to
// open. What a wheel shows, texts or pictures, is its face: a LockWheel of its own kind, and a copy in the room.
class WheelLock : public KeyLock {
public:
    static void Describe(Class<WheelLock>& c);

protected:
    Outcome Btn_TriggerClick(int wheel) override;
    void Show(std::span<const int> key) override;

    virtual LockWheel& WheelAt(int wheel) const = 0;
    virtual int ValueCount(int wheel) const = 0;
    // Shows the value on the wheel's copy in the room, if it has one.
    virtual void ShowCopy(int wheel, int value) = 0;

    bool m_IsSlider = false;
    // From a value to the next on a strip.
    Vec2 m_ItemSpace{0};
};

} // namespace lk
