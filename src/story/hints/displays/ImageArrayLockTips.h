/*
 * Lights up one picture per group for a hint display, using the key's value at the group's
 * position as the index into that group.
 */
#pragma once

#include "core/extensions/CustomArrays.h"
#include "engine/ui/graphics/Image.h"
#include "story/hints/TipsPrefabsBase.h"

namespace lk {

// Shows, of each group of pictures, the one that the key names.
class ImageArrayLockTips : public TipsPrefabsBase {
public:
    static void Describe(Class<ImageArrayLockTips>& c)
    {
        c.Field("m_ChooseKeyArray", &ImageArrayLockTips::m_ChooseKeyArray);
    }

protected:
    void TipsInit() override
    {
        TipsPrefabsBase::TipsInit();
        // Pictures are only switched on here, so any that were already active stay visible. A
        // value with no entry in the group changes nothing.
        ForEachPosition(m_ChooseKeyArray, [](const CustomImageArrays& group, int value) {
            if (const auto* image = Entry(group.ImageArray, value))
                (*image)->SetActive(true);
        });
    }

    std::vector<CustomImageArrays> m_ChooseKeyArray;
};

} // namespace lk
