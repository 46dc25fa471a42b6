#pragma once

#include "data/records/GameDataMgr.h"
#include "engine/ui/graphics/Image.h"
#include "scene/GameBase.h"
#include "story/hints/TipsPrefabsBase.h"

namespace lk {

// Spells the key with a sprite for each value; a tap on one can name it.
class TipsImagePassword : public TipsPrefabsBase {
public:
    static void Describe(Class<TipsImagePassword>& c)
    {
        c.Field("m_MainSpriteImage", &TipsImagePassword::m_MainSpriteImage);
        c.Field("m_Sprites", &TipsImagePassword::m_Sprites);
        c.Field("m_KeyValue", &TipsImagePassword::m_KeyValue);
        c.Field("m_IsNativeSize", &TipsImagePassword::m_IsNativeSize);
        c.Field("m_Type", &TipsImagePassword::m_Type);
        c.Field("m_TipsStr", &TipsImagePassword::m_TipsStr);
        c.Method("BtnTips", &TipsImagePassword::BtnTips);
    }

protected:
    void TipsInit() override
    {
        // A picture that the key does not reach keeps the one it was made with.
        for (int i = 0; i < std::ssize(m_MainSpriteImage); ++i) {
            if (const auto* sprite = Entry(m_Sprites, Value(i)))
                m_MainSpriteImage[i]->SetSprite(*sprite);
            if (m_IsNativeSize)
                m_MainSpriteImage[i]->SetNativeSize();
        }
    }

    void BtnTips(int index) const { GameBase::ShowTop(m_TipsStr + std::to_string(Value(index).value_or(0))); }

    std::optional<int> Value(int position) const
    {
        if (m_Type == kOneNumberForAll)
            return GameDataMgr::GetInt(KeyName());
        if (m_Type == kPlaceInKey) {
            const int* wanted = Entry(m_KeyValue, position);
            return wanted ? PlaceOf(*wanted, m_Key) : 0;
        }
        const int* value = Entry(m_Key, position);
        if (!value)
            return std::nullopt;
        return m_KeyValue.empty() ? *value : PlaceOf(*value, m_KeyValue);
    }

    // 0 when it is not there.
    static int PlaceOf(int value, const std::vector<int>& values)
    {
        const auto found = std::ranges::find(values, value);
        return found == values.end() ? 0 : static_cast<int>(found - values.begin());
    }

    static constexpr int kPlaceInKey = 1;
    static constexpr int kOneNumberForAll = 2;

    std::vector<Ref<Image>> m_MainSpriteImage;
    std::vector<std::shared_ptr<Sprite>> m_Sprites;
    std::vector<int> m_KeyValue;
    bool m_IsNativeSize = false;
    int m_Type = 0;
    // The ids of the names, without their value.
    std::string m_TipsStr;
};

} // namespace lk
