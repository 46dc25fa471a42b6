/*
 * Colours two lists of pictures from one key and one palette, so that equal positions in both
 * lists get the same colour.
 */
#pragma once

#include "engine/ui/graphics/Image.h"
#include "story/hints/TipsPrefabsBase.h"

namespace lk {

// Gives each picture the colour that the key names.
class TipsImageColor : public TipsPrefabsBase {
public:
    static void Describe(Class<TipsImageColor>& c)
    {
        c.Field("m_Image", &TipsImageColor::m_Image);
        c.Field("m_MainImage", &TipsImageColor::m_MainImage);
        c.Field("m_Color", &TipsImageColor::m_Color);
    }

protected:
    void TipsInit() override
    {
        // The key's value is an index into m_Color. A value with no entry there leaves the picture
        // in the colour it already had.
        const auto paint = [this](Ref<Image> image, int value) {
            if (const Color* color = Entry(m_Color, value))
                image->SetColor(*color);
        };
        ForEachPosition(m_Image, paint);
        ForEachPosition(m_MainImage, paint);
    }

    std::vector<Ref<Image>> m_Image;
    std::vector<Ref<Image>> m_MainImage;
    std::vector<Color> m_Color;
};

} // namespace lk
