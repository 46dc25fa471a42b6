/*
 * Puts candles from the bag into holders and rebuilds the altar from saved records. A tap ends in
 * Place, which saves first and then draws, or in Refuse, which at most shows a remark. Init draws
 * each completed candle again from the records that Place wrote.
 */
#include "chapters/early/flat404/M1404DBJossPop.h"

#include "data/records/GameDataMgr.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Image.h"
#include "puzzle/locks/LockParts.h"
#include "scene/OperationBase.h"
#include "story/bag/Bag.h"

namespace lk {
namespace {

constexpr Seconds kFadeTime = 1s;

// The two records point opposite ways: candle 2 put into holder 0 saves Candle2 = 0 and sets
// CandleIndex0.
std::string HolderKeyOf(int candle)
{
    return fmt::format("Candle{}", candle);
}

std::string FilledFlagOf(int holder)
{
    return fmt::format("CandleIndex{}", holder);
}

bool IsFilled(int holder)
{
    return GameDataMgr::IsDo(FilledFlagOf(holder));
}

bool IsSelected(const std::string& item)
{
    return Bag::Instance->ItemIsSelect(item);
}

} // namespace

void M1404DBJossPop::Describe(Class<M1404DBJossPop>& c)
{
    c.Field("m_ItemName", &M1404DBJossPop::m_ItemName, IdKind::Item);
    c.Field("m_CandleItem", &M1404DBJossPop::m_CandleItem);
    c.Field("m_CandleSprite", &M1404DBJossPop::m_CandleSprite);
    c.Field("m_Candle", &M1404DBJossPop::m_Candle);
    c.Field("m_MainCandle", &M1404DBJossPop::m_MainCandle);
    c.Field("m_LighterObject", &M1404DBJossPop::m_LighterObject);
    c.Method("Btn_TouchCandle", &M1404DBJossPop::Btn_TouchCandle);
    c.Method("UpdateLighter", [](M1404DBJossPop& altar) { altar.UpdateLighter(); });
}

void M1404DBJossPop::Init(std::span<const std::string> itemNames)
{
    BagPopBase::Init(itemNames);
    for (int candle = 0; candle < std::ssize(m_CandleItem); ++candle) {
        // Checked first, because the default of 0 would draw an unplaced candle in holder 0.
        if (m_CandleItem[candle]->IsComplete())
            ShowCandle(candle, GameDataMgr::GetInt(HolderKeyOf(candle), 0));
    }
    UpdateLighter();
}

void M1404DBJossPop::Btn_TouchCandle(int holder)
{
    // The position found here is the candle's number in m_CandleItem and m_CandleSprite too, so
    // the three lists must keep the same order.
    const auto selected = std::ranges::find_if(m_ItemName, IsSelected);
    if (selected == m_ItemName.end() || IsFilled(holder))
        Refuse(holder);
    else
        Place(static_cast<int>(selected - m_ItemName.begin()), holder);
}

void M1404DBJossPop::Place(int candle, int holder)
{
    m_CandleItem.at(candle)->CompleteTween();
    GameDataMgr::SaveInt(HolderKeyOf(candle), holder);
    GameDataMgr::SaveDo(FilledFlagOf(holder));

    ShowCandle(candle, holder);
    // ShowCandle has already switched on both pictures. Only the one in the close-up fades in; the
    // copy in the room is there at once.
    m_Candle.at(holder)->SetAlpha(0);
    tween::Fade(m_Candle.at(holder), 1, kFadeTime);
    UpdateLighter();
}

void M1404DBJossPop::ShowCandle(int candle, int holder) const
{
    for (const Ref<Image>& image : WithCopies(holder, m_Candle, m_MainCandle)) {
        image->SetSprite(m_CandleSprite.at(candle));
        image->SetActive(true);
    }
}

void M1404DBJossPop::Refuse(int holder) const
{
    // A filled holder is answered first, whatever is selected. On a free one, M1_Item14 and
    // M1_Item116 get no remark.
    if (IsFilled(holder))
        ShowTop(IsSelected("M1_Item7") ? "T1_7_11" : "T1_7_9");
    else if (!Bag::Instance->IsSelectItem())
        ShowTop("T1_7_10");
    else if (!IsSelected("M1_Item14") && !IsSelected("M1_Item116"))
        ShowTop("222");
}

void M1404DBJossPop::UpdateLighter() const
{
    if (IsFilled(0) && IsFilled(1))
        m_LighterObject->SetActive(true);
}

} // namespace lk
