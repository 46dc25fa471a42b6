#pragma once

#include "puzzle/locks/wheels/LockDifferentSpriteItem.h"
#include "puzzle/locks/wheels/PictureWheelLock.h"

namespace lk {

// Wheels that each carry pictures of their own. A tap turns a wheel to its next picture; show the right one on each.
class LockDifferentSpriteBase : public PictureWheelLock {
public:
    static void Describe(Class<LockDifferentSpriteBase>& c)
    {
        c.Field("m_SliderSpeed", &LockDifferentSpriteBase::m_SliderSpeed);
    }

protected:
    void InitOnce() override
    {
        for (const Ref<LockSpriteItem>& wheel : m_SpriteItem)
            wheel.As<LockDifferentSpriteItem>()->Init(m_IsSlider, m_ItemSpace, m_SliderSpeed, m_IsNativeSize);
        PictureWheelLock::InitOnce();
        Tilt();
    }

private:
    Seconds m_SliderSpeed = 200ms;
};

} // namespace lk
