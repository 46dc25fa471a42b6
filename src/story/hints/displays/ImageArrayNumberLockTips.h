/*
 * Shows a counted number of pictures from each group, and repeats the same choice and the same
 * turn in a matching main group where there is one.
 */
#pragma once

#include "core/extensions/CustomArrays.h"
#include "engine/base/Random.h"
#include "engine/ui/graphics/Image.h"
#include "story/hints/TipsPrefabsBase.h"

namespace lk {

// Shows as many pictures of each group as the key counts, if need be turned at random.
class ImageArrayNumberLockTips : public TipsPrefabsBase {
public:
    static void Describe(Class<ImageArrayNumberLockTips>& c)
    {
        c.Field("m_ChooseKeyArray", &ImageArrayNumberLockTips::m_ChooseKeyArray);
        c.Field("m_MainChooseKeyArray", &ImageArrayNumberLockTips::m_MainChooseKeyArray);
        c.Field("m_IsRotate", &ImageArrayNumberLockTips::m_IsRotate);
        c.Field("m_MaxRotate", &ImageArrayNumberLockTips::m_MaxRotate);
    }

protected:
    void TipsInit() override
    {
        TipsPrefabsBase::TipsInit();
        for (int i = 0; i < std::ssize(m_ChooseKeyArray); ++i) {
            // A missing key entry counts as 0, and the count is capped at the group's size: an
            // entry of 5 for a group of 3 shows 3 pictures.
            const int count = std::min<int>(KeyAt(i).value_or(0), std::ssize(m_ChooseKeyArray[i].ImageArray));
            for (int number = 0; number < count; ++number) {
                // Drawn once for each picture and handed to both groups, so that the two copies
                // stand at the same angle.
                const int turn = m_IsRotate ? Random::Range(0, m_MaxRotate) : 0;
                Show(m_ChooseKeyArray[i], number, turn);
                if (const auto* mainGroup = Entry(m_MainChooseKeyArray, i))
                    Show(*mainGroup, number, turn);
            }
        }
    }

    // Adds the turn to the angle the picture already has, so a turn of 0 keeps it as placed. A
    // main group that is shorter than its partner is skipped where it has no entry.
    static void Show(const CustomImageArrays& group, int number, int turn)
    {
        if (const auto* image = Entry(group.ImageArray, number)) {
            Node& node = (*image)->GetNode();
            node.SetActive(true);
            node.SetAngle(node.Angle() + static_cast<float>(turn));
        }
    }

    std::vector<CustomImageArrays> m_ChooseKeyArray;
    std::vector<CustomImageArrays> m_MainChooseKeyArray;
    bool m_IsRotate = false;
    // Has an effect only while m_IsRotate is set.
    int m_MaxRotate = 0;
};

} // namespace lk
