/*
 * Lists the items of the current chapter in rows that are reused from one opening to the next.
 * Open hides the old rows and fills one for each matching item; a click on a row comes back to
 * Btn_GetItem, which puts the item in the bag.
 */
#include "devtools/screens/Window_GetBagItem.h"

#include "data/assets/ABMgr.h"
#include "data/config/Tables.h"
#include "data/records/GameDataMgr.h"
#include "devtools/Preconditions.h"
#include "devtools/screens/DebugGetBagItem.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "puzzle/rooms/MissionMgr.h"
#include "shell/LanguageMgr.h"
#include "story/bag/Bag.h"
#include "ui/windows/WindowManager.h"

namespace lk {

void Window_GetBagItem::Describe(Class<Window_GetBagItem>& c)
{
    c.Field("m_item", &Window_GetBagItem::m_item);
    c.Field("m_Content", &Window_GetBagItem::m_Content);
}

void Window_GetBagItem::OpenWindow(Callback<Ref<Window_GetBagItem>> opened)
{
    WindowManager::OpenWindow<Window_GetBagItem>(std::move(opened));
}

void Window_GetBagItem::Open()
{
    options.clear();
    // Rows left over from a longer list stay hidden, as AddRow switches on just those it fills.
    for (const Ref<DebugGetBagItem>& row : listItems)
        row->SetActive(false);
    for (const BagItemCfgsItem& item : GameDataMgr::BagItemCfgs().Datas()) {
        // std::cmp_equal compares by value even if the signs of the types differ, so a negative
        // number never matches a large unsigned one.
        if (std::cmp_equal(item.chapterid(), GameDataMgr::PlayingChapter()))
            AddRow(item);
    }
    WindowBase::Open();
}

void Window_GetBagItem::AddRow(const BagItemCfgsItem& item)
{
    // Equal sizes mean that no spare row is left. With 3 rows and 5 items, the first three are
    // reused and two are cloned.
    if (listItems.size() == options.size())
        listItems.push_back(m_item->GetNode().Clone(m_Content)->GetComponent<DebugGetBagItem>());
    DebugGetBagItem& row = *listItems.at(options.size());
    // Added after the row is picked, because the size of options is the index of the next row.
    options.push_back(item.id());

    row.GetNode().SetName("Row_" + item.id());
    row.OnClickAction = {this, &Window_GetBagItem::Btn_GetItem};
    row.m_ItemName = item.dis();
    row.m_ItemID = item.id();
    ABMgr::LoadAssetAsync(MissionMgr::GetGoodsAbName(), item.id(), row.m_Icon);
    row.m_Text->SetText(LanguageMgr::GetText(item.id()));
    row.SetActive(true);
}

void Window_GetBagItem::Btn_GetItem(const std::string& id)
{
    // Asked again at the click, since the chapter may have ended while the window was open.
    if (Zentor::Develope::RequireChapter())
        Bag::Instance->GetItems({id}, true);
}

} // namespace lk
