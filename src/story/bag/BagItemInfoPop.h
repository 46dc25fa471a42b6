#pragma once

#include "engine/scene/Component.h"

class BagItemCfgsItem;

namespace lk {

class BagItem;
class Image;
class Text;

// An item's picture, name and description, and its tip, which has to be bought.
class BagItemInfoPop : public Component {
public:
    static void Describe(Class<BagItemInfoPop>& c);

    void Init();

    bool IsOpen() const { return m_Info != nullptr; }
    // Empty while it is closed.
    std::string ItemId() const;
    Vec3 IconPosition() const;

    void Open(Ref<BagItem> slot, Action closed);
    void Close();
    void Btn_Close();
    // Closes it without calling back.
    void Dismiss();

private:
    void Btn_Tip();
    void CheckTipUnlock();

    Ref<Image> m_ItemIcon;
    Ref<Text> m_ItemName;
    Ref<Text> m_ItemDescription;
    Ref<Node> m_TipBtn;
    Ref<Node> m_TipText;
    Ref<Text> m_TipDesText;
    Ref<Node> m_GoldIcon;
    Ref<Text> m_GoldText;
    Ref<Node> m_AdIcon;
    // The balance.
    Ref<Node> m_GoldObject;
    Ref<Text> m_GoogleGoldText;

    const BagItemCfgsItem* m_Info = nullptr;
    Action closeCall;
};

} // namespace lk
