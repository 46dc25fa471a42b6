#pragma once

#include "engine/render/Sprite.h"
#include "puzzle/locks/wheels/LockSpriteItem.h"
#include "puzzle/locks/wheels/PictureWheelLock.h"

namespace lk {

// A row of wheels that all carry the same pictures. A tap turns a wheel to its next picture; show the right one on
// each.
class LockSpriteBase : public PictureWheelLock {
public:
    static void Describe(Class<LockSpriteBase>& c) { c.Field("m_Sprites", &LockSpriteBase::m_Sprites); }

    LockSpriteItem::Pictures m_Sprites;

protected:
    void InitOnce() override
    {
        for (const Ref<LockSpriteItem>& wheel : m_SpriteItem) {
            wheel->KeepNativeSize(m_IsNativeSize);
            wheel->Init(m_IsSlider, m_ItemSpace, m_Sprites);
        }
        m_MaxKey = static_cast<int>(m_Sprites.size());
        Tilt();
        PictureWheelLock::InitOnce();
    }
};

} // namespace lk
