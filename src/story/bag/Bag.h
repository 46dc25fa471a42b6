#pragma once

#include "engine/scene/Component.h"
#include "story/bag/BagItem.h"

#include <deque>

namespace lk {

class BagBigInfo;
class BagItemInfoPop;
class BagMergePop;
class PopBase;
class ScrollView;
class Text;

// The player's inventory: the bar of slots at the foot of the HUD.
class Bag : public Component {
public:
    static void Describe(Class<Bag>& c);

    // None until the HUD exists.
    static inline Ref<Bag> Instance;

    static const BagItemCfgsItem* GetCfgItem(const std::string& id);

    void Init();
    // Rebuilds the bar from the chapter record.
    void InitBagInfo();

    // Saves the items at once. They fly in from the pointer or, with `showPop`, from their detail pops in turn.
    void GetItems(const std::vector<std::string>& ids, bool showPop);
    // Saves the item and shows it at once; with `showPop` its detail pop opens the first time.
    Ref<BagItem> GetItem(const std::string& id, bool showPop);
    // Onto the bar only. A floating item has no icon until it has flown in.
    Ref<BagItem> AddItem(const std::string& id, bool floating);

    // True when the bar held the item or, with `save`, the record did.
    bool DeleteItem(const std::string& id, bool save);
    // From the bar only.
    bool RemoveItem(const std::string& id);
    // Unselects the selected item; with `destroy` it leaves the bar, but stays in the record.
    void UseItem(bool destroy);
    void RefreshIcon();

    Ref<BagItem> SelectedItem() const { return m_SelectedItem; }
    bool IsSelectItem() const { return static_cast<bool>(m_SelectedItem); }
    bool ItemIsSelect(std::string_view id) const;
    // What a tap on the slot does.
    void SelectItem(Ref<BagItem> slot);
    void UnSelectItem();
    void CancelSelectedItem() { UnSelectItem(); }

    int NowItemNum() const;
    // In the order they were made, which is not the order they are shown in.
    const std::vector<Ref<BagItem>>& Slots() const { return m_ItemList; }
    Ref<BagItem> GetItemByID(std::string_view id) const;
    Ref<Node> GetItemTrans(std::string_view id) const;
    Vec3 GetItemPos(std::string_view id) const;

    Ref<BagItemInfoPop> ItemInfoPop() const { return bagItemInfoPop; }
    // The strip of slots along the bottom of the screen.
    Ref<Node> Bar() const;

    void OpenBagPop(Ref<BagItem> slot);
    void OpenSpecialBagPop(Ref<BagItem> slot);

private:
    // An item that has been saved and waits for its turn to be presented.
    struct Arrival {
        std::string id;
        bool showPop = false;
        // Set when the item is on the bar already, and only its pop is owed.
        Ref<BagItem> slot;
    };

    void Awake() override;

    void Btn_OpenItemInfo();
    void CloseItemInfoPop();

    Ref<BagItem> AddBagItem();
    void Clear();
    void Sort();

    void NextItemWindow();
    void OpenItemInfoPop(Ref<BagItem> slot, Action closed = {});
    void GetItemAnim(Ref<BagItem> slot, bool fromTouch);
    void FloatingImage(Ref<BagItem> slot, bool fromTouch);
    Ref<Image> TakeFloatingImage();

    void FirstTap(Ref<BagItem> slot);
    void SecondTap(Ref<BagItem> slot);
    void OnSelectItem(Ref<BagItem> slot);
    void ShowGoodsBtn(Ref<BagItem> slot);
    void HideGoodsBtn();
    Action Unselecting(const std::string& id);
    void UnselectOnClose(Ref<PopBase> pop);
    void OpenBig(Ref<BagItem> slot);
    void OpenMergePop(Ref<BagItem> slot);

    Ref<Node> m_BagItemContainer;
    Ref<ScrollView> m_ScroolRect;
    Ref<BagBigInfo> bigPicInfo;
    Ref<BagMergePop> bagMergePop;
    Ref<BagItemInfoPop> bagItemInfoPop;
    Ref<Node> _goodsInfoBtn;
    Ref<Text> _goodsName;
    // The least number of slots shown.
    int initItemCount = 5;

    std::vector<Ref<BagItem>> m_ItemList;
    Ref<BagItem> m_SelectedItem;
    std::deque<Arrival> m_Showgetwindowlist;
    std::vector<Ref<Image>> m_FloatingImageStack;
};

} // namespace lk
