/*
 * Marks the pictures whose key value is exactly 1, in one of two ways chosen by m_Type.
 */
#pragma once

#include "core/extensions/UiExtensions.h"
#include "engine/ui/graphics/Image.h"
#include "story/hints/TipsPrefabsBase.h"

namespace lk {

// Singles out the pictures whose entry of the key is 1.
class TipsImageShow : public TipsPrefabsBase {
public:
    static void Describe(Class<TipsImageShow>& c)
    {
        c.Field("m_Triggers", &TipsImageShow::m_Triggers);
        c.Field("m_Type", &TipsImageShow::m_Type);
        c.Field("m_localScale", &TipsImageShow::m_localScale);
        c.Field("m_color", &TipsImageShow::m_color);
    }

protected:
    void TipsInit() override
    {
        ForEachPosition(m_Triggers, [this](Ref<Image> image, int value) {
            // With a key of 1, 0, 2 only the first picture stays visible, as 2 does not count
            // here.
            if (m_Type == kShowOnlyThose) {
                value == 1 ? Extension::Visiable(image) : Extension::InVisiable(image);
            } else if (m_Type == kScaleAndColour && value == 1) {
                // The scale is set, not multiplied, so it replaces the one the picture had.
                image->GetNode().SetLocalScale(Vec3(m_localScale));
                image->SetColor(m_color);
            }
        });
    }

    static constexpr int kShowOnlyThose = 0;
    static constexpr int kScaleAndColour = 1;

    std::vector<Ref<Image>> m_Triggers;
    int m_Type = kShowOnlyThose;
    float m_localScale = 1;
    Color m_color;
};

} // namespace lk
