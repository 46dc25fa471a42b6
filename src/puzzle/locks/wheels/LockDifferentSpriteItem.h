/*
 * Hands the pictures set on the wheel itself to the shared picture wheel.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "puzzle/locks/wheels/LockSpriteItem.h"

namespace lk {

// A wheel that brings its own pictures.
class LockDifferentSpriteItem : public LockSpriteItem {
public:
    static void Describe(Class<LockDifferentSpriteItem>& c) { c.Field("m_Sprite", &LockDifferentSpriteItem::m_Sprite); }

    void Init(bool slides, Vec2 itemSpace, Seconds slideTime, bool isNativeSize)
    {
        m_SliderSpeed = slideTime;
        // Must come before the base Init, which draws value 0 and reads this flag.
        KeepNativeSize(isNativeSize);
        LockSpriteItem::Init(slides, itemSpace, m_Sprite);
    }
};

} // namespace lk
