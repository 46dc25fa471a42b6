/*
 * Fills the pop from a slot and keeps the slot's row, which doubles as the sign that the pop is
 * open. Close runs the opener's action, while Dismiss drops it. Opening and buying a tip both end
 * in CheckTipUnlock, which decides what the tip area shows.
 */
#include "story/bag/BagItemInfoPop.h"

#include "data/config/Rows.h"
#include "data/records/GameDataMgr.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/Layout.h"
#include "shell/GameMgr.h"
#include "shell/LanguageMgr.h"
#include "shell/SoundManager.h"
#include "story/bag/BagItem.h"
#include "story/hud/Payment.h"

namespace lk {

void BagItemInfoPop::Describe(Class<BagItemInfoPop>& c)
{
    c.Field("m_ItemIcon", &BagItemInfoPop::m_ItemIcon);
    c.Field("m_ItemName", &BagItemInfoPop::m_ItemName);
    c.Field("m_ItemDescription", &BagItemInfoPop::m_ItemDescription);
    c.Field("m_TipBtn", &BagItemInfoPop::m_TipBtn);
    c.Field("m_TipText", &BagItemInfoPop::m_TipText);
    c.Field("m_TipDesText", &BagItemInfoPop::m_TipDesText);
    c.Field("m_GoldIcon", &BagItemInfoPop::m_GoldIcon);
    c.Field("m_GoldText", &BagItemInfoPop::m_GoldText);
    c.Field("m_AdIcon", &BagItemInfoPop::m_AdIcon);
    c.Field("m_GoldObject", &BagItemInfoPop::m_GoldObject);
    c.Field("m_GoogleGoldText", &BagItemInfoPop::m_GoogleGoldText);
    c.Method("Btn_Close", &BagItemInfoPop::Btn_Close);
    c.Method("Btn_Tip", &BagItemInfoPop::Btn_Tip);
}

void BagItemInfoPop::Init()
{
    // The gold and ad icons exclude each other: one mode shows the price in gold, the other the ad
    // sign.
    const bool goldMode = GameMgr::IsPay();
    m_GoldObject->SetActive(goldMode);
    m_GoldIcon->SetActive(goldMode);
    m_AdIcon->SetActive(!goldMode);
    Payment::ShowBalanceIn(m_GoogleGoldText);
}

std::string BagItemInfoPop::ItemId() const
{
    return m_Info ? m_Info->id() : "";
}

Vec3 BagItemInfoPop::IconPosition() const
{
    return m_ItemIcon->GetNode().WorldPosition();
}

void BagItemInfoPop::Open(Ref<BagItem> slot, Action closed)
{
    m_Info = slot->Info();
    closeCall = std::move(closed);
    SetActive(true);
    m_ItemIcon->SetSprite(slot->IconSprite());
    m_ItemName->SetText(LanguageMgr::GetText(slot->Id()));
    m_ItemDescription->SetText(LanguageMgr::GetText(slot->Id() + "_Info"));
    m_GoldText->SetText(fmt::format("x{}", m_Info->gold()));
    CheckTipUnlock();
}

void BagItemInfoPop::Close()
{
    // Dismiss empties closeCall, so the action is copied first. It runs last, when the pop is
    // closed, and may open it again without that being undone.
    const Action closed = closeCall;
    Dismiss();
    closed();
}

void BagItemInfoPop::Btn_Close()
{
    SoundManager::ClickEffect();
    Close();
}

void BagItemInfoPop::Dismiss()
{
    m_Info = nullptr;
    closeCall = nullptr;
    SetActive(false);
}

void BagItemInfoPop::Btn_Tip()
{
    SoundManager::ClickEffect();
    // The id is copied because the payment may end after the pop has closed, when m_Info is null,
    // or has moved on to another item. The purchase still counts for the item it was begun for,
    // and the view is refreshed only if the pop is open.
    const auto buy = [this, id = m_Info->id()] {
        GameDataMgr::_TipData->Buy(id);
        if (IsOpen())
            CheckTipUnlock();
    };
    Payment::ForItemTip(static_cast<int>(m_Info->gold()), {this, buy});
}

void BagItemInfoPop::CheckTipUnlock()
{
    const std::string tipId = m_Info->id() + "_Tips";
    const std::string tip = LanguageMgr::GetText(tipId);
    const bool bought = GameDataMgr::_TipData->IsBuy(m_Info->id());
    // A text that comes back equal to its own key means that the item has no tip: for item "a",
    // "a_Tips" returned as "a_Tips" offers nothing for sale.
    const bool forSale = !bought && tip != tipId;

    m_TipBtn->SetActive(forSale);
    m_TipText->SetActive(forSale && !GameMgr::IsPay());
    m_TipDesText->SetActive(bought);
    m_TipDesText->SetText(bought ? tip : "");
    // Comes last, so that the layout takes in the new texts and the parts just shown or hidden.
    RebuildLayout(this);
}

} // namespace lk
