/*
 * Gathers one or two ingredient slots for a main item, checks them against its row and carries out
 * the merge. Btn_Compound notes the merge as owed and presents the result; the bag changes in
 * CompoundComplete, when the result is taken. PresentOwedResult joins the same path at the
 * presenting step, working from the record instead of from chosen slots.
 */
#include "story/bag/BagMergePop.h"

#include "data/config/Rows.h"
#include "data/records/GameDataMgr.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "shell/LanguageMgr.h"
#include "shell/SoundManager.h"
#include "story/bag/Bag.h"
#include "story/bag/BagCompoundGetItem.h"
#include "story/dialogue/Window_Chat.h"

#include <algorithm>

namespace lk {

namespace {

// In the chapter's record: the item whose merge was made, while its result waits to be taken.
constexpr std::string_view kOwedMerge = "owedmerge";

// Puts an item, or none, in one of the two places.
void Place(Ref<BagItem>& chosen, Ref<BagItem> slot, Image& icon, Image& removeMark)
{
    // The old slot loses its mark before the new one gains it. OpenMergePop passes the slot that
    // is already chosen, and in the other order it would end up unmarked.
    if (chosen)
        chosen->HideMergeChildChooseIcon();
    chosen = slot;
    if (chosen)
        chosen->ShowMergeChildChooseIcon();
    icon.SetSprite(slot ? slot->IconSprite() : nullptr);
    icon.SetEnabled(static_cast<bool>(slot));
    removeMark.SetEnabled(static_cast<bool>(slot));
}

std::string IdOf(Ref<BagItem> slot)
{
    return slot ? slot->Id() : std::string();
}

} // namespace

void BagMergePop::Describe(Class<BagMergePop>& c)
{
    c.Field("_MainIcon", &BagMergePop::_MainIcon);
    c.Field("_MainItemName", &BagMergePop::_MainItemName);
    c.Field("_2sdIcon", &BagMergePop::_2sdIcon);
    c.Field("_2sdUnselectIcon", &BagMergePop::_2sdUnselectIcon);
    c.Field("_3rdObj", &BagMergePop::_3rdObj);
    c.Field("_3rdIcon", &BagMergePop::_3rdIcon);
    c.Field("_3rdUnselectIcon", &BagMergePop::_3rdUnselectIcon);
    c.Field("_CompoundGetItem", &BagMergePop::_CompoundGetItem);
    c.Method("Btn_Compound", &BagMergePop::Btn_Compound);
    c.Method("Btn_Close", &BagMergePop::Btn_Close);
    c.Method("Btn_Unselect2", &BagMergePop::Btn_Unselect2);
    c.Method("Btn_Unselect3", &BagMergePop::Btn_Unselect3);
}

void BagMergePop::OpenMergePop(Ref<BagItem> slot, Action closed)
{
    isOpen = true;
    mainItemInfo = slot;
    _closeCall = std::move(closed);
    SetActive(true);
    _MainIcon->SetSprite(slot->IconSprite());
    _MainItemName->SetText(LanguageMgr::GetText(slot->Id()));
    _3rdObj->SetActive(IngredientsNeeded() == 2);
    Show2sdItem(_2sdBagItem);
    Show3rdItem(_3rdBagItem);
}

// A chosen slot frees its place, and another takes the first free one. With two needed, a then b
// fill both; a again frees the first place and returns false, and c then goes there. When the
// places needed are full, a further slot changes nothing.
bool BagMergePop::AddChildItem(Ref<BagItem> slot)
{
    if (slot == _2sdBagItem)
        Remove2sdItem();
    else if (slot == _3rdBagItem)
        Remove3rdItem();
    else if (!_2sdBagItem)
        Show2sdItem(slot);
    else if (!_3rdBagItem && IngredientsNeeded() > 1)
        Show3rdItem(slot);
    return slot == _2sdBagItem || slot == _3rdBagItem;
}

bool BagMergePop::isCompound() const
{
    // Also covers a missing main item or an emptied slot, which count as needing 0, so the row can
    // be read below.
    if (IngredientsNeeded() == 0)
        return false;
    std::vector chosen{IdOf(_2sdBagItem)};
    if (IngredientsNeeded() == 2)
        chosen.push_back(IdOf(_3rdBagItem));
    // The order of choice does not matter. For a row that needs a and b, choosing b then a passes,
    // while b alone compares as b and an empty id and fails.
    return std::ranges::is_permutation(chosen, mainItemInfo->Info()->needchilditem());
}

void BagMergePop::Close()
{
    Remove2sdItem();
    Remove3rdItem();
    mainItemInfo = nullptr;
    isOpen = false;
    SetActive(false);
    // Runs after everything is reset, so the action finds the pop closed and can set a new one
    // without losing it.
    std::exchange(_closeCall, nullptr)();
}

void BagMergePop::Dismiss()
{
    // Hiding the result this way does not run its taken action, so no merge is carried out.
    _CompoundGetItem->SetActive(false);
    Close();
}

void BagMergePop::Btn_Compound()
{
    SoundManager::ClickEffect();
    if (!isCompound()) {
        GameBase::ShowTop("合成需要的物品错误或不足!");
        return;
    }
    const BagItemCfgsItem* recipe = mainItemInfo->Info();
    // Saved before the result is shown, so that a game ended in between still finds the debt in
    // the record.
    GameDataMgr::SaveDo(kOwedMerge, recipe->id());
    PresentResult(*recipe);
    // Only the view goes. isOpen and the chosen slots stay until CompoundComplete closes the pop.
    SetActive(false);
}

void BagMergePop::PresentOwedResult()
{
    const std::string owed = GameDataMgr::GetString(kOwedMerge);
    if (owed.empty())
        return;
    const BagItemCfgsItem* recipe = Bag::GetCfgItem(owed);
    const auto held = [](const std::string& id) { return static_cast<bool>(Bag::Instance->GetItemByID(id)); };
    // A debt whose row is gone, or whose main item or ingredients have left the bar, cannot be
    // carried out and is dropped. The row is tested first because the other tests read it.
    if (!recipe || !held(recipe->id()) || !std::ranges::all_of(recipe->needchilditem(), held)) {
        GameDataMgr::DeleteData(kOwedMerge);
        return;
    }
    // Set by hand, as OpenMergePop is not run here. No main slot is set either; the row alone is
    // enough to finish the merge.
    isOpen = true;
    PresentResult(*recipe);
}

// The recipe that was checked is the one that is carried out, whatever is tapped meanwhile.
void BagMergePop::PresentResult(const BagItemCfgsItem& recipe)
{
    // The row is captured by reference, so it has to outlive the presentation.
    _CompoundGetItem->ShowGetItem(recipe.compoundname(), {this, [this, &recipe] { CompoundComplete(recipe); }});
}

void BagMergePop::CompoundComplete(const BagItemCfgsItem& recipe)
{
    // Closing first takes the marks off the slots while they still hold their items. The steps
    // below use only the row, so losing the slots does no harm.
    Close();
    GameDataMgr::DeleteData(kOwedMerge);
    Bag& bag = *Bag::Instance;
    for (const std::string& ingredient : recipe.needchilditem())
        bag.DeleteItem(ingredient, true);
    bag.DeleteItem(recipe.id(), true);
    bag.GetItem(recipe.compoundname(), true);
    bag.GetItems({recipe.compoundextragetitem().begin(), recipe.compoundextragetitem().end()}, true);
    GameDataMgr::SaveDo("compound_" + recipe.compoundname());
    Window_Chat::StartChat(recipe.compoundchat());
}

void BagMergePop::Btn_Close()
{
    SoundManager::ClickEffect();
    Close();
}

void BagMergePop::Btn_Unselect2()
{
    // Acts as a tap on the slot itself, so Bag handles it like any other. It relies on the place
    // being filled, and Place enables the remove mark only then.
    _2sdBagItem->Btn_ItemClick();
}

void BagMergePop::Btn_Unselect3()
{
    _3rdBagItem->Btn_ItemClick();
}

int BagMergePop::IngredientsNeeded() const
{
    return mainItemInfo && !mainItemInfo->IsEmpty() ? mainItemInfo->Info()->needchilditem_size() : 0;
}

void BagMergePop::Show2sdItem(Ref<BagItem> slot)
{
    Place(_2sdBagItem, slot, *_2sdIcon, *_2sdUnselectIcon);
}

void BagMergePop::Show3rdItem(Ref<BagItem> slot)
{
    Place(_3rdBagItem, slot, *_3rdIcon, *_3rdUnselectIcon);
}

} // namespace lk
