/*
 * Fills slots with items from the bag, remembers them between visits and takes them back.
 * RandomInit restores m_MyKey from the saved numbers, and the two Init methods then draw it. A tap
 * goes to TakeBack or PutSelectedItem, which both write through Store, so that the key in memory
 * and the saved one stay equal.
 */
#include "puzzle/locks/slots/LockSetItemBase.h"

#include "core/extensions/UiExtensions.h"
#include "data/records/GameDataMgr.h"
#include "story/bag/Bag.h"

#include <ranges>

namespace lk {
namespace {

constexpr const char* kWrongPlace = "Lock_WrongNiche";

constexpr Seconds kFade = 1s;

} // namespace

void LockSetItemBase::Describe(Class<LockSetItemBase>& c)
{
    c.Field("m_ItemNames", &LockSetItemBase::m_ItemNames, IdKind::Item);
    c.Field("m_ItemSprites", &LockSetItemBase::m_ItemSprites);
    c.Field("m_ItemImages", &LockSetItemBase::m_ItemImages);
    c.Field("m_CanGet", &LockSetItemBase::m_CanGet);
    c.Field("m_TipsID", &LockSetItemBase::m_TipsID, IdKind::Text);
}

void LockSetItemBase::RandomInit()
{
    m_MyKey.clear();
    for (int slot = 0; slot < std::ssize(m_Triggers); ++slot) {
        const int item = GameDataMgr::GetInt(SlotKey(slot), kEmpty);
        // A saved number that doesn't fit the lock's mode counts as empty. With three items, a 2
        // saved for slot 0 is kept when m_CanGet is on and dropped when it is off.
        const bool fits = m_CanGet ? item >= 0 && item < std::ssize(m_ItemNames) : item == slot;
        m_MyKey.push_back(fits ? item : kEmpty);
    }
    // The bar is rebuilt from the saved bag, which still holds what was put in until the lock opens.
    if (Bag() && !IsComplete()) {
        for (const int item : m_MyKey) {
            if (item != kEmpty)
                Bag()->RemoveItem(m_ItemNames.at(item));
        }
    }
}

void LockSetItemBase::OpenInit()
{
    ShowSlots(true);
    LockBase::OpenInit();
}

void LockSetItemBase::CloseInit()
{
    ShowSlots(m_CanGet);
    LockBase::CloseInit();
}

Outcome LockSetItemBase::Btn_TriggerClick(int slot)
{
    // A filled slot is dealt with first, so a tap on it gives its item back even while another is
    // selected.
    if (m_MyKey.at(slot) != kEmpty)
        return TakeBack(slot);
    if (Bag()->IsSelectItem())
        return PutSelectedItem(slot);
    if (!m_TipsID.empty())
        ShowTop(m_TipsID);
    return Outcome::Refused;
}

bool LockSetItemBase::IsWon() const
{
    // Three slots need the key 0, 1, 2. An empty slot holds -1, which no slot number equals, so a
    // gap can't win.
    return std::ranges::equal(m_MyKey, std::views::iota(0, static_cast<int>(m_Triggers.size())));
}

Outcome LockSetItemBase::PutSelectedItem(int slot)
{
    const auto selected = std::ranges::find_if(m_ItemNames, [](const auto& id) { return Bag()->ItemIsSelect(id); });
    const auto item = static_cast<int>(selected - m_ItemNames.begin());
    // With no match, item is the size of m_ItemNames, one past the last, and must not be used as
    // an index.
    if (selected == m_ItemNames.end() || (!m_CanGet && item != slot)) {
        // A thing from the bag that has no place here, or not this one, is not simply ignored.
        ShowTop(kWrongPlace);
        return Outcome::Refused;
    }

    Extension::Show(Fill(slot, item, m_CanGet), kFade);
    Store(slot, item);
    Bag()->UseItem(true);
    return Outcome::Moved;
}

Outcome LockSetItemBase::TakeBack(int slot)
{
    // Looked up before Store, which overwrites the slot's number with kEmpty.
    const std::string& id = m_ItemNames.at(m_MyKey[slot]);
    Store(slot, kEmpty);
    Extension::Hide(m_ItemImages.at(slot), kFade);
    // The bag may still have the item, and it is not to be added twice.
    if (!Bag()->GetItemByID(id))
        Bag()->AddItem(id, false);
    return Outcome::Moved;
}

void LockSetItemBase::Store(int slot, int item)
{
    m_MyKey[slot] = item;
    GameDataMgr::SaveInt(SlotKey(slot), item);
}

std::string LockSetItemBase::SlotKey(int slot) const
{
    // For the operation name "Box", slot 2 is saved under "BoxSet2". With another format, items
    // already saved would no longer be found.
    return fmt::format("{}Set{}", m_OperationName, slot);
}

void LockSetItemBase::ShowSlots(bool asItems)
{
    for (int slot = 0; slot < std::ssize(m_MyKey); ++slot) {
        if (m_MyKey[slot] != kEmpty)
            Extension::Visiable(Fill(slot, m_MyKey[slot], asItems));
    }
}

// The slot chooses the image and the item chooses the sprite. Without asItem the image keeps its
// own picture and only stops catching taps.
Ref<Image> LockSetItemBase::Fill(int slot, int item, bool asItem)
{
    const Ref<Image> image = m_ItemImages.at(slot);
    if (asItem) {
        image->SetSprite(m_ItemSprites.at(item));
        image->SetNativeSize();
    } else {
        image->SetRaycastTarget(false);
    }
    return image;
}

} // namespace lk
