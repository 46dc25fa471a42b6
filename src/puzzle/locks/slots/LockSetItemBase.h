#pragma once

#include "puzzle/locks/LockBase.h"

namespace lk {

struct Sprite;

// Slots for items from the bag. Select an item and tap a slot to put it there; put each in its own slot to open.
// m_MyKey holds the number of the item in each slot, and is saved slot by slot.
//
// A placed item leaves the bar but stays in the saved bag, so the completion should list the items to delete.
class LockSetItemBase : public LockBase {
public:
    static constexpr int kEmpty = -1;

    static void Describe(Class<LockSetItemBase>& c);

    // Item n belongs in slot n.
    std::vector<std::string> m_ItemNames;

protected:
    void RandomInit() override;
    void OpenInit() override;
    void CloseInit() override;
    Outcome Btn_TriggerClick(int slot) override;
    bool IsWon() const override;

private:
    Outcome PutSelectedItem(int slot);
    Outcome TakeBack(int slot);
    void Store(int slot, int item);
    std::string SlotKey(int slot) const;

    void ShowSlots(bool asItems);
    Ref<Image> Fill(int slot, int item, bool asItem);

    std::vector<std::shared_ptr<Sprite>> m_ItemSprites;
    std::vector<Ref<Image>> m_ItemImages;
    // On, any item fits any slot and can be taken back. Off, a slot takes only its own, and keeps its own picture.
    bool m_CanGet = false;
    // Shown when an empty slot is tapped with nothing selected.
    std::string m_TipsID;
};

} // namespace lk
