/*
 * Runs the item bar: saved goods fill its slots, taps select an item or open its pop, and new
 * goods arrive through a queue. GetItems, GetItem and InitBagInfo feed that queue; NextItemWindow
 * works it off, halts while the detail pop is open and is called again when the pop closes. The
 * chapter data holds what the player owns, the slots what is shown, and the owedpop_ marks which
 * detail pops are still due. Init makes the starting slots, and InitBagInfo then fills them for
 * the chapter.
 */
#include "story/bag/Bag.h"

#include "core/Log.h"
#include "core/dispatch/CoroutineManager.h"
#include "data/assets/ABMgr.h"
#include "data/assets/ABNames.h"
#include "data/config/Tables.h"
#include "data/records/GameDataMgr.h"
#include "engine/assets/Prefab.h"
#include "engine/input/Input.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/Layout.h"
#include "puzzle/rooms/MissionMgr.h"
#include "scene/pops/PopBase.h"
#include "scene/pops/PopMgr.h"
#include "scene/pops/SpecialItemPopMgr.h"
#include "shell/LanguageMgr.h"
#include "shell/SoundManager.h"
#include "story/bag/BagBigInfo.h"
#include "story/bag/BagItemInfoPop.h"
#include "story/bag/BagMergePop.h"
#include "story/hud/Window_Main.h"
#include "story/phone/Window_Phone.h"
#include "ui/UIRoot.h"

#include <algorithm>

namespace lk {

namespace {

constexpr Seconds kFlyTime = 400ms;

// Set while an item's detail pop is still to be closed, so that a restart shows it again.
std::string OwedPop(std::string_view id)
{
    return "owedpop_" + std::string(id);
}

} // namespace

void Bag::Describe(Class<Bag>& c)
{
    c.Field("m_BagItemContainer", &Bag::m_BagItemContainer);
    c.Field("m_ScroolRect", &Bag::m_ScroolRect);
    c.Field("bigPicInfo", &Bag::bigPicInfo);
    c.Field("bagMergePop", &Bag::bagMergePop);
    c.Field("bagItemInfoPop", &Bag::bagItemInfoPop);
    c.Field("_goodsInfoBtn", &Bag::_goodsInfoBtn);
    c.Field("_goodsName", &Bag::_goodsName);
    c.Field("initItemCount", &Bag::initItemCount);
    c.Method("Btn_OpenItemInfo", &Bag::Btn_OpenItemInfo);
    c.Method("CloseItemInfoPop", &Bag::CloseItemInfoPop);
}

const BagItemCfgsItem* Bag::GetCfgItem(const std::string& id)
{
    return GameDataMgr::BagItemCfgs().GetConfig(id);
}

// The bar

void Bag::Awake()
{
    Instance = this;
}

void Bag::Init()
{
    bagItemInfoPop->Init();
    for (int i = 0; i < initItemCount; ++i)
        AddBagItem();
}

void Bag::InitBagInfo()
{
    // Starting from an empty bar allows a repeated call without doubling the items.
    Clear();
    for (const std::string& id : GameDataMgr::_ChapterData->GetGoodsItems()) {
        if (GetCfgItem(id))
            AddItem(id, false);
        else
            LogError("没有道具[{}]的配置 请检查配置表", id);
    }
    // Pops that the game quit before the player had closed come up again.
    for (const Ref<BagItem>& slot : m_ItemList) {
        // An id that is queued already is passed over, so two slots with the same item bring up
        // one pop.
        if (slot->IsEmpty() || std::ranges::count(m_Showgetwindowlist, slot->Id(), &Arrival::id) > 0)
            continue;
        // The slot goes along, which tells NextItemWindow that the item is on the bar and only its
        // pop is due.
        if (GameDataMgr::IsDo(OwedPop(slot->Id())))
            m_Showgetwindowlist.push_back({slot->Id(), true, slot});
    }
    NextItemWindow();
    bagMergePop->PresentOwedResult();
}

void Bag::Clear()
{
    // Emptied first, so that nothing is left to show if closing a pop leads back to
    // NextItemWindow.
    m_Showgetwindowlist.clear();
    bigPicInfo->CloseBigInfo();
    bagItemInfoPop->Dismiss();
    bagMergePop->Dismiss();
    UnSelectItem();
    // Only the extra slots are destroyed: with 6 starting slots and 9 in the list, the last three
    // go and the other six are cleared for reuse.
    for (; std::ssize(m_ItemList) > initItemCount; m_ItemList.pop_back())
        m_ItemList.back()->GetNode().DestroyNow();
    for (const Ref<BagItem>& slot : m_ItemList)
        slot->Clear();
    Sort();
}

Ref<BagItem> Bag::AddBagItem()
{
    const auto prefab = ABMgr::LoadAsset<Prefab>(ToString(ABNames::prefabs), "BagItem");
    const Ref<BagItem> slot = prefab->Instantiate(m_BagItemContainer.Get())->GetComponent<BagItem>();
    slot->Clear();
    return m_ItemList.emplace_back(slot);
}

Ref<BagItem> Bag::AddItem(const std::string& id, bool floating)
{
    const BagItemCfgsItem* row = GetCfgItem(id);
    if (!row) {
        LogError("BagItemCfgsItem is NULL");
        return {};
    }

    // The bar grows only when no slot is empty.
    const auto empty = std::ranges::find_if(m_ItemList, &BagItem::IsEmpty);
    const Ref<BagItem> slot = empty != m_ItemList.end() ? *empty : AddBagItem();
    slot->Refresh(*row);
    // A floating item keeps its icon hidden until the flying picture lands, so the caller must
    // follow with GetItemAnim or the slot goes on looking empty.
    slot->Icon()->SetEnabled(!floating);
    Sort();
    // The newest item is the last one, and is to be seen arriving.
    m_ScroolRect->SetHorizontalPosition(1);
    return slot;
}

// Closes the gaps, and keeps just enough empty slots to make the bar look full.
void Bag::Sort()
{
    // Counting starts at the number of items and goes up only at empty slots. With 3 items and 6
    // starting slots, the empties see 3, 4 and 5 and are shown, and a further one sees 6 and is
    // hidden. With 6 or more items no empty slot is shown.
    int shown = NowItemNum();
    for (const Ref<BagItem>& slot : m_ItemList) {
        if (slot->IsEmpty())
            slot->GetNode().SetAsLastSibling();
        slot->SetActive(!slot->IsEmpty() || shown++ < initItemCount);
    }
    RebuildLayout(m_BagItemContainer);
}

bool Bag::RemoveItem(const std::string& id)
{
    const Ref<BagItem> slot = GetItemByID(id);
    if (!slot) {
        // An item without a slot may still be waiting in the queue. Taking it out there counts as
        // a removal too, and its owed pop is dropped with it.
        const auto waiting = std::ranges::find(m_Showgetwindowlist, id, &Arrival::id);
        if (waiting == m_Showgetwindowlist.end())
            return false;
        m_Showgetwindowlist.erase(waiting);
        GameDataMgr::DeleteData(OwedPop(id));
        return true;
    }

    // A cleared slot that stayed selected would take the next tap on it as a second tap.
    if (slot == m_SelectedItem)
        UnSelectItem();
    // The mark goes only with a queued pop. If the pop is open at this moment, closing it deletes
    // the mark.
    if (std::erase_if(m_Showgetwindowlist, [slot](const Arrival& arrival) { return arrival.slot == slot; }) > 0)
        GameDataMgr::DeleteData(OwedPop(id));
    slot->Clear();
    Sort();
    return true;
}

bool Bag::DeleteItem(const std::string& id, bool save)
{
    const bool wasOnBar = RemoveItem(id);
    // Without save the item is still owned, and InitBagInfo puts it back on the bar.
    if (!save)
        return wasOnBar;
    // A lock takes an item off the bar when it is put in, and deletes it only once it is solved.
    const bool wasSaved = std::ranges::count(GameDataMgr::_ChapterData->GetGoodsItems(), id) > 0;
    GameDataMgr::_ChapterData->DeleteGoodsItem(id);
    return wasOnBar || wasSaved;
}

void Bag::UseItem(bool destroy)
{
    if (destroy && m_SelectedItem)
        RemoveItem(std::string(m_SelectedItem->Id()));
    UnSelectItem();
}

void Bag::RefreshIcon()
{
    for (const Ref<BagItem>& slot : m_ItemList)
        slot->RefreshIcon();
}

int Bag::NowItemNum() const
{
    return static_cast<int>(std::ssize(m_ItemList) - std::ranges::count_if(m_ItemList, &BagItem::IsEmpty));
}

Ref<BagItem> Bag::GetItemByID(std::string_view id) const
{
    const auto found = std::ranges::find(m_ItemList, id, &BagItem::Id);
    // An empty id could match a cleared slot, so it is answered with none.
    return found != m_ItemList.end() && !id.empty() ? *found : nullptr;
}

Ref<Node> Bag::GetItemTrans(std::string_view id) const
{
    return GetItemByID(id);
}

Vec3 Bag::GetItemPos(std::string_view id) const
{
    const Ref<Node> slot = GetItemTrans(id);
    // An item that is not on the bar gives the origin, so a caller who must tell the two apart
    // should ask GetItemByID.
    return slot ? slot->WorldPosition() : Vec3(0);
}

Ref<Node> Bag::Bar() const
{
    return m_ScroolRect;
}

// Gaining items

void Bag::GetItems(const std::vector<std::string>& ids, bool showPop)
{
    for (const std::string& id : ids) {
        if (GetCfgItem(id)) {
            if (showPop)
                GameDataMgr::SaveDo(OwedPop(id));
            GameDataMgr::_ChapterData->AddGoodsItem(id);
            // The empty slot means that the item is not on the bar yet; NextItemWindow adds it
            // when its turn comes.
            m_Showgetwindowlist.push_back({id, showPop, {}});
        } else {
            Log::i("不存在道具" + id);
        }
    }
    NextItemWindow();
}

Ref<BagItem> Bag::GetItem(const std::string& id, bool showPop)
{
    if (!GetCfgItem(id)) {
        LogError("没有对应要获得的道具:{}", id);
        return {};
    }
    // This second mark outlives the pop: GetItem opens the detail pop only the first time an id is
    // gained with showPop. GetItems has no such limit.
    const std::string seen = "autopop_" + id;
    const bool firstTime = showPop && !GameDataMgr::IsDo(seen);
    if (firstTime) {
        GameDataMgr::SaveDo(OwedPop(id));
        GameDataMgr::SaveDo(seen);
    }
    GameDataMgr::_ChapterData->AddGoodsItem(id);
    // The item is on the bar at once, with its icon visible and no flight.
    const Ref<BagItem> slot = AddItem(id, false);
    // A silent gain plays no sound and sets no mark, so a later one with showPop can still count
    // as the first.
    if (!showPop)
        return slot;

    SoundManager::PlayEffect(SoundName::Pickup);
    if (firstTime) {
        m_Showgetwindowlist.push_back({id, true, slot});
        NextItemWindow();
    }
    return slot;
}

// Works through the arrivals until one needs the detail pop; closing that goes on from there.
void Bag::NextItemWindow()
{
    // Both conditions are tested again on each pass. With A without a pop, then B with one, then
    // C, A flies in, B opens its pop and the loop ends; closing that pop calls this again for C.
    while (!m_Showgetwindowlist.empty() && !bagItemInfoPop->IsOpen()) {
        // Copied, because pop_front destroys the element.
        const Arrival arrival = m_Showgetwindowlist.front();
        m_Showgetwindowlist.pop_front();
        if (arrival.slot) {
            OpenItemInfoPop(arrival.slot);
            continue;
        }

        SoundManager::PlayEffect(SoundName::Pickup);
        const Ref<BagItem> slot = AddItem(arrival.id, true);
        Log::i("得到" + arrival.id);
        if (arrival.showPop) {
            Log::i("打开窗口");
            // The flight waits for the pop to close and then starts from the place of the pop's
            // icon.
            OpenItemInfoPop(slot, {this, [this, slot] { GetItemAnim(slot, false); }});
        } else {
            GetItemAnim(slot, true);
        }
    }
}

void Bag::OpenItemInfoPop(Ref<BagItem> slot, Action closed)
{
    // The id is captured as a copy, so the right mark is deleted even if the slot has been emptied
    // meanwhile. The queue goes on last, after closed has started its own work, because it may
    // open the next pop.
    bagItemInfoPop->Open(slot, {this, [this, closed, id = slot->Id()] {
                                    GameDataMgr::DeleteData(OwedPop(id));
                                    closed();
                                    NextItemWindow();
                                }});
}

void Bag::GetItemAnim(Ref<BagItem> slot, bool fromTouch)
{
    // Touch stays off through the one-frame wait and the flight, so every way out of FloatingImage
    // has to switch it on again.
    GameBase::SetCanTouch(false);
    CoroutineManager::Instance()->DelayStart(Frames{1}, {this, [=, this] { FloatingImage(slot, fromTouch); }});
}

void Bag::FloatingImage(Ref<BagItem> slot, bool fromTouch)
{
    // The item may have been removed during the frame of waiting.
    if (!slot || slot->IsEmpty()) {
        GameBase::SetCanTouch(true);
        return;
    }

    const Node& target = slot->Icon()->GetNode();
    const Ref<Image> image = TakeFloatingImage();
    image->SetSprite(slot->IconSprite());
    image->SetEnabled(true);
    image->GetNode().SetSize(target.Size());
    // An item gained without a pop starts at the pointer, converted from screen to UI to world
    // coordinates; otherwise it starts at the pop's icon.
    image->GetNode().SetWorldPosition(
        fromTouch ? GetNode().LocalToWorld(UIRoot::Instance->ScreenToLocal(this, Input::PointerPosition()))
                  : bagItemInfoPop->IconPosition());

    const auto land = [this, slot, image] {
        // The slot is checked again, as the item may be gone after 400 ms; the picture is put back
        // for reuse in either case.
        if (slot && !slot->IsEmpty())
            slot->Icon()->SetEnabled(true);
        image->SetEnabled(false);
        m_FloatingImageStack.push_back(image);
        GameBase::SetCanTouch(true);
    };
    tween::MoveWorld(image, target.WorldPosition(), kFlyTime).OnComplete({this, land});
}

Ref<Image> Bag::TakeFloatingImage()
{
    // A new picture is made only when all earlier ones are in flight. It ignores raycasts, so it
    // does not catch taps on its way.
    if (m_FloatingImageStack.empty()) {
        const Ref<Image> image = Node::Create("Floating", this)->AddComponent<Image>();
        image->SetRaycastTarget(false);
        image->SetKeepsAspect(true);
        return image;
    }
    const Ref<Image> image = m_FloatingImageStack.back();
    m_FloatingImageStack.pop_back();
    return image;
}

// Selection

bool Bag::ItemIsSelect(std::string_view id) const
{
    return m_SelectedItem && m_SelectedItem->Id() == id;
}

void Bag::SelectItem(Ref<BagItem> slot)
{
    // The selected slot is tested first, so a tap on it never adds it to the merge pop. While that
    // pop is open, other items go into it instead of being selected, except those of type Merge.
    if (slot == m_SelectedItem)
        SecondTap(slot);
    else if (bagMergePop->IsOpen() && slot->Type() != BagItemType::Merge)
        bagMergePop->AddChildItem(slot);
    else
        FirstTap(slot);
}

void Bag::FirstTap(Ref<BagItem> slot)
{
    switch (slot->Type()) {
    case BagItemType::Normal:
        // Selecting has to come before ShowGoodsBtn, because it first drops the old selection and
        // that hides the button. The Open calls below select in the same way.
        OnSelectItem(slot);
        ShowGoodsBtn(slot);
        break;
    case BagItemType::Prefab:
        OpenBagPop(slot);
        ShowGoodsBtn(slot);
        break;
    case BagItemType::BigPic:
        OpenBig(slot);
        ShowGoodsBtn(slot);
        break;
    case BagItemType::Merge:
        OpenMergePop(slot);
        break;
    case BagItemType::SpecialPrefab:
        OpenSpecialBagPop(slot);
        break;
    // A tap on these two types does nothing and leaves the selection as it was.
    case BagItemType::Split:
    case BagItemType::BigPicUse:
        break;
    }
}

void Bag::SecondTap(Ref<BagItem> slot)
{
    switch (slot->Type()) {
    case BagItemType::Normal:
        UnSelectItem();
        break;
    case BagItemType::Prefab:
        // The selection is gone before the pop closes, so the pop's own Unselecting call finds
        // nothing to do.
        UnSelectItem();
        PopMgr::ClosePop();
        break;
    case BagItemType::BigPic:
        bigPicInfo->CloseBigInfo();
        UnSelectItem();
        break;
    case BagItemType::Merge:
        // While the merge pop is open, another tap on its item is ignored.
        if (!bagMergePop->IsOpen())
            OpenMergePop(slot);
        break;
    // A special item is opened afresh by every tap.
    default:
        FirstTap(slot);
    }
}

void Bag::OnSelectItem(Ref<BagItem> slot)
{
    UnSelectItem();
    m_SelectedItem = slot;
    slot->Select();
}

void Bag::UnSelectItem()
{
    // The member is emptied before UnSelect is called, so code that runs from there already sees
    // no selection.
    if (const Ref<BagItem> slot = std::exchange(m_SelectedItem, nullptr))
        slot->UnSelect();
    HideGoodsBtn();
}

// Leaves the selection alone if the player has picked something else meanwhile.
Action Bag::Unselecting(const std::string& id)
{
    return {this, [this, id] {
                if (ItemIsSelect(id))
                    UnSelectItem();
            }};
}

void Bag::UnselectOnClose(Ref<PopBase> pop)
{
    // Relies on the pop bearing the id of its item as its name, as OpenBagPop does when it
    // compares the two.
    pop->OnCloseCall = Unselecting(pop->Name());
}

void Bag::ShowGoodsBtn(Ref<BagItem> slot)
{
    _goodsName->SetText(LanguageMgr::GetText(slot->Id()));
    _goodsInfoBtn->SetActive(true);
}

void Bag::HideGoodsBtn()
{
    _goodsInfoBtn->SetActive(false);
}

// Pops

void Bag::OpenBagPop(Ref<BagItem> slot)
{
    // An open phone is closed before the item's pop is opened, and the skip and reset buttons are
    // brought back first.
    if (const Ref<Window_Phone> phone = Window_Phone::GetWindow(); phone && phone->isOpen) {
        PopMgr::ShowSkipReset();
        phone->Close();
    }
    OnSelectItem(slot);
    // A pop that is open already will not put its buttons up again.
    if (const Ref<PopBase> open = PopMgr::BagOpenPop(); !open || open->Name() != slot->Id())
        Window_Main::m_Instance->HideSkipGameReset();
    Window_Main::EndLensMode();
    PopMgr::OpenBagPop(slot->Id(), {this, [this](Ref<PopBase> pop) {
                                        pop->InitTipsPrefabsBase();
                                        UnselectOnClose(pop);
                                    }});
}

void Bag::OpenSpecialBagPop(Ref<BagItem> slot)
{
    OnSelectItem(slot);
    SpecialItemPopMgr::OpenBagPop(slot->Id(), {this, &Bag::UnselectOnClose});
}

void Bag::OpenBig(Ref<BagItem> slot)
{
    OnSelectItem(slot);
    bigPicInfo->OpenBig(slot, Unselecting(slot->Id()));
}

void Bag::OpenMergePop(Ref<BagItem> slot)
{
    OnSelectItem(slot);
    // This callback drops whatever is selected, without comparing ids as Unselecting does.
    bagMergePop->OpenMergePop(slot, {this, &Bag::UnSelectItem});
}

void Bag::Btn_OpenItemInfo()
{
    // Also keeps a second press from opening the pop over itself and queueing its closing steps
    // twice.
    if (!m_SelectedItem || bagItemInfoPop->IsOpen())
        return;
    SoundManager::ClickEffect();
    OpenItemInfoPop(m_SelectedItem);
}

void Bag::CloseItemInfoPop()
{
    bagItemInfoPop->Btn_Close();
    UnSelectItem();
}

} // namespace lk
