/*
 * Colours the words of a four-row board from the word order saved for each row and the count that
 * the key gives for it.
 */
#pragma once

#include "data/records/GameDataMgr.h"
#include "engine/ui/graphics/Image.h"
#include "story/hints/TipsPrefabsBase.h"

namespace lk {

// Lights the words of the lantern board: each row up to its count, or from it on, in turn.
class TipsLanternColor : public TipsPrefabsBase {
public:
    static void Describe(Class<TipsLanternColor>& c)
    {
        c.Field("m_WordImage", &TipsLanternColor::m_WordImage);
        c.Field("m_Color", &TipsLanternColor::m_Color);
    }

protected:
    void TipsInit() override
    {
        // The four rows are read before any is lit, so if one order is not saved the board keeps
        // its colours instead of being half lit.
        std::vector<std::vector<int>> rows;
        for (int row = 0; row < kSize; ++row) {
            const auto words = GameDataMgr::GetIntArray(fmt::format("M4MLanternLockSortKey{}", row));
            if (!words)
                return;
            rows.push_back(*words);
        }
        // Stops at the first row without a key entry; an entry of 0 is still a count and goes on.
        for (int row = 0; row < kSize && KeyAt(row); ++row)
            LightRow(rows[row], m_Key[row], row % 2 == 1);
    }

    void LightRow(const std::vector<int>& words, int count, bool litBeforeCount) const
    {
        for (int place = 0; place < kSize && place < std::ssize(words); ++place) {
            // With a count of 1, row 0 leaves place 0 unlit and lights places 1 to 3, while row 1
            // lights only place 0. m_Color needs both its entries, as at() throws otherwise.
            if (const auto* word = Entry(m_WordImage, words[place]))
                (*word)->SetColor(m_Color.at((place < count) == litBeforeCount ? 1 : 0));
        }
    }

    static constexpr int kSize = 4;

    std::vector<Ref<Image>> m_WordImage;
    // Unlit, then lit.
    std::vector<Color> m_Color;
};

} // namespace lk
