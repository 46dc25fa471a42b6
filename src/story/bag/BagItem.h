#pragma once

#include "engine/scene/Component.h"
#include "story/bag/BagItemType.h"

class BagItemCfgsItem;

namespace lk {

class Image;
struct Sprite;

// One slot of the bag.
class BagItem : public Component {
public:
    static void Describe(Class<BagItem>& c);

    // The item's own picture, or the one that its row chooses by what has been done.
    static std::string GetIconName(const BagItemCfgsItem& row);

    bool IsEmpty() const { return !m_Info; }
    const std::string& Id() const { return ID; }
    BagItemType Type() const { return ItemType; }
    // None for an empty slot.
    const BagItemCfgsItem* Info() const { return m_Info; }
    const std::shared_ptr<Sprite>& IconSprite() const { return m_IconSpr; }
    Ref<Image> Icon() const { return m_Icon; }

    void Refresh(const BagItemCfgsItem& row);
    void RefreshIcon();
    void Clear();

    void Select();
    void UnSelect();
    void ShowMergeChildChooseIcon();
    void HideMergeChildChooseIcon();

    void Btn_ItemClick();

private:
    Ref<Image> m_Icon;
    Ref<Image> m_Select;
    Ref<Image> mainMergeIcon;
    Ref<Image> mergeChildChooseIcon;

    const BagItemCfgsItem* m_Info = nullptr;
    std::string ID;
    BagItemType ItemType = BagItemType::Normal;
    std::shared_ptr<Sprite> m_IconSpr;
};

} // namespace lk
