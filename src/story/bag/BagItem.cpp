/*
 * Holds one slot's item as a pointer to its config row, from which the id, type and picture
 * follow. Refresh fills the slot and Clear empties it; a null row is what makes it empty. Taps are
 * passed on to Bag, which owns the selection.
 */
#include "story/bag/BagItem.h"

#include "core/extensions/TextExtensions.h"
#include "data/assets/ABMgr.h"
#include "data/config/Rows.h"
#include "data/records/GameDataMgr.h"
#include "engine/ui/graphics/Image.h"
#include "puzzle/rooms/MissionMgr.h"
#include "shell/SoundManager.h"
#include "story/bag/Bag.h"

#include <algorithm>

namespace lk {

void BagItem::Describe(Class<BagItem>& c)
{
    c.Field("m_Icon", &BagItem::m_Icon);
    c.Field("m_Select", &BagItem::m_Select);
    c.Field("mainMergeIcon", &BagItem::mainMergeIcon);
    c.Field("mergeChildChooseIcon", &BagItem::mergeChildChooseIcon);
    c.Method("Btn_ItemClick", &BagItem::Btn_ItemClick);
}

std::string BagItem::GetIconName(const BagItemCfgsItem& row)
{
    std::string icon = row.id();
    // Rules have the form "conditions:icon" and are read in order until one is unmet, so the last
    // one met before that wins. With "a:x" and "b:y", a done gives x, both give y, and b alone
    // gives the plain id.
    for (const std::string& rule : row.conditionicon()) {
        const std::vector<std::string> fields = Split(rule, ':');
        if (fields.size() == 1)
            continue;
        if (!GameDataMgr::AreAllDone(fields[0], '|'))
            break;
        icon = fields[1];
    }
    return icon;
}

void BagItem::Refresh(const BagItemCfgsItem& row)
{
    m_Info = &row;
    ID = row.id();
    ItemType = static_cast<BagItemType>(row.type());
    mainMergeIcon->SetEnabled(ItemType == BagItemType::Prefab);
    RefreshIcon();
}

void BagItem::RefreshIcon()
{
    if (IsEmpty())
        return;
    const auto show = [this, row = m_Info](std::shared_ptr<Sprite> icon) {
        // The load may finish after the slot was cleared or given another item. The row it was
        // begun for is compared, and a late picture is dropped.
        if (row != m_Info)
            return;
        m_IconSpr = std::move(icon);
        m_Icon->SetSprite(m_IconSpr);
    };
    ABMgr::LoadAssetAsync<Sprite>(MissionMgr::GetGoodsAbName(), GetIconName(*m_Info), {this, show});
}

void BagItem::Clear()
{
    m_Info = nullptr;
    ID.clear();
    ItemType = BagItemType::Normal;
    m_IconSpr = nullptr;
    m_Icon->SetSprite(nullptr);
    for (const Ref<Image>& picture : {m_Icon, m_Select, mainMergeIcon, mergeChildChooseIcon})
        picture->SetEnabled(false);
}

void BagItem::Select()
{
    m_Select->SetEnabled(true);
}

void BagItem::UnSelect()
{
    m_Select->SetEnabled(false);
}

void BagItem::ShowMergeChildChooseIcon()
{
    mergeChildChooseIcon->SetEnabled(true);
}

void BagItem::HideMergeChildChooseIcon()
{
    mergeChildChooseIcon->SetEnabled(false);
}

void BagItem::Btn_ItemClick()
{
    // The slot that is already selected makes no click sound here. An empty one does, but goes no
    // further.
    if (Bag::Instance->SelectedItem() != this)
        SoundManager::ClickEffect();
    if (!IsEmpty())
        Bag::Instance->SelectItem(this);
}

} // namespace lk
