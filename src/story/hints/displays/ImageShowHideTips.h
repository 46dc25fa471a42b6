/*
 * Switches two lists of pictures on or off by the same key, so that a position shows or hides
 * alike in both.
 */
#pragma once

#include "core/extensions/UiExtensions.h"
#include "engine/ui/graphics/Image.h"
#include "story/hints/TipsPrefabsBase.h"

namespace lk {

// Shows the pictures whose entry of the key is not 0, and hides the others.
class ImageShowHideTips : public TipsPrefabsBase {
public:
    static void Describe(Class<ImageShowHideTips>& c)
    {
        c.Field("m_Image", &ImageShowHideTips::m_Image);
        c.Field("m_MainSpriteImage", &ImageShowHideTips::m_MainSpriteImage);
    }

protected:
    void TipsInit() override
    {
        TipsPrefabsBase::TipsInit();
        // Any value other than 0 shows the picture, not just 1: for three pictures, a key of 1, 0,
        // 2 shows the first and third and hides the second.
        const auto show = [](Ref<Image> image, int value) {
            value != 0 ? Extension::Visiable(image) : Extension::InVisiable(image);
        };
        ForEachPosition(m_Image, show);
        ForEachPosition(m_MainSpriteImage, show);
    }

    std::vector<Ref<Image>> m_Image;
    std::vector<Ref<Image>> m_MainSpriteImage;
};

} // namespace lk
