/*
 * Adds the buttons for items, hints and the last recorded step to the root panel. Those that touch
 * the chapter's data are wrapped with RequireChapter, since their actions use the chapter's
 * records or the bag without checking that a chapter is being played.
 */
#include "devtools/pages/DevelopeButtonMap.h"

#include "data/config/Tables.h"
#include "data/records/GameDataMgr.h"
#include "devtools/Preconditions.h"
#include "devtools/screens/Window_GetBagItem.h"
#include "story/bag/Bag.h"

namespace lk::Zentor::Develope {

namespace {

void UnlockHints()
{
    // Covers the hints of the chapter being played, not those of other chapters.
    GameDataMgr::_TipData->BuyAll(GameDataMgr::TipConfig().GetChapterTips(GameDataMgr::PlayingChapter()));
}

void DeleteSelectedItem()
{
    // Without items or a selection there is nothing to delete, and SelectedItem() is not asked
    // for.
    if (GameDataMgr::_ChapterData->GetGoodsItems().empty() || !Bag::Instance->IsSelectItem())
        return;
    // A copy, since the slot is cleared on the way.
    const std::string id = Bag::Instance->SelectedItem()->Id();
    Bag::Instance->DeleteItem(id, true);
}

} // namespace

void DevelopeButtonMap::Init()
{
    AddDelegateButton("打开道具列表", Needing(RequireChapter, [] { Window_GetBagItem::OpenWindow(); }));
    AddDelegateButton("解锁所有提示", Needing(RequireChapter, UnlockHints));
    AddDelegateButton("删除最后一步", Needing(RequireChapter, [] { GameDataMgr::_ChapterData->DeleteLastData(); }));
    AddDelegateButton("删除选中道具", Needing(RequireChapter, DeleteSelectedItem));
    AddDelegateButton("评价测试", {});
}

} // namespace lk::Zentor::Develope
