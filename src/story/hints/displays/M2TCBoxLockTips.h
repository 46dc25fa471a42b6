#pragma once

#include "core/extensions/CustomArrays.h"
#include "engine/ui/graphics/Image.h"
#include "story/hints/TipsPrefabsBase.h"

namespace lk {

// Gives each picture a sprite, through a table of that position's own.
class M2TCBoxLockTips : public TipsPrefabsBase {
public:
    static void Describe(Class<M2TCBoxLockTips>& c)
    {
        c.Field("m_MainSpriteImage", &M2TCBoxLockTips::m_MainSpriteImage);
        c.Field("m_Sprites", &M2TCBoxLockTips::m_Sprites);
        c.Field("m_ChooseKeyArray", &M2TCBoxLockTips::m_ChooseKeyArray);
    }

protected:
    void TipsInit() override
    {
        TipsPrefabsBase::TipsInit();
        for (std::size_t i = 0; i < m_MainSpriteImage.size() && i < m_ChooseKeyArray.size(); ++i) {
            const int* number = Entry(m_ChooseKeyArray[i].Array, KeyAt(i));
            if (const auto* sprite = number ? Entry(m_Sprites, *number) : nullptr)
                m_MainSpriteImage[i]->SetSprite(*sprite);
        }
    }

    std::vector<Ref<Image>> m_MainSpriteImage;
    std::vector<std::shared_ptr<Sprite>> m_Sprites;
    // For each position, the sprite that each value stands for.
    std::vector<CustomArrays> m_ChooseKeyArray;
};

} // namespace lk
