/*
 * Gives gold for watching ads and counts those ads per day in the settings record. Opening the
 * window first begins a new count if the day has moved on, then shows the balance. Btn_FreeGold
 * checks the count and hands PayFreeGold to the ad call as its callback. Closing lets the room
 * that is open go on.
 */
#include "story/screens/Window_Store.h"

#include "core/Log.h"
#include "core/Tools.h"
#include "core/extensions/TextExtensions.h"
#include "data/records/GameDataMgr.h"
#include "engine/ui/graphics/Text.h"
#include "puzzle/rooms/PanelBase.h"
#include "puzzle/rooms/PanelMgr.h"
#include "services/ads/AdsMgr.h"
#include "shell/GameMgr.h"
#include "shell/LanguageMgr.h"
#include "shell/SoundManager.h"
#include "story/hud/Payment.h"
#include "story/hud/Window_CW.h"
#include "story/screens/StoreListener.h"
#include "ui/UIRoot.h"
#include "ui/windows/WindowManager.h"

namespace lk {

namespace {

constexpr int kGoldPerAd = 1;
constexpr Seconds kFingerTime = 5s;

int DailyAdLimit()
{
    return Tools::Channel() == ChannelID::GooglePlay ? 20 : 500000;
}

void BeginDayIfNew()
{
    SettingUserData& settings = *GameDataMgr::_SettingUserData;
    // Only a later day resets the count. With 99 stored and today 100 the count returns to 0; the
    // same day, or a clock set back to 98, keeps it.
    if (const int today = Tools::GetTotalDay(true); today > settings.TotalDay()) {
        settings.SetTotalDay(today);
        settings.SetDayAdCount(0);
    }
}

void PayFreeGold()
{
    GameDataMgr::_SettingUserData->AddDayAdCount();
    GameDataMgr::_SettingUserData->AddGold(kGoldPerAd);
    Window_CW::OpenWindow([](Ref<Window_CW> dialog) { dialog->ShowRewardGold(kGoldPerAd); });
}

void ShowOffer(Ref<Text> text, std::string_view textId)
{
    if (text)
        text->SetText(ReplaceAll(LanguageMgr::GetText(textId), "[num]", std::to_string(kGoldPerAd)));
}

} // namespace

void Window_Store::Describe(Class<Window_Store>& c)
{
    c.Field("m_GoldNumText", &Window_Store::m_GoldNumText);
    c.Field("m_FreeGoldTitle", &Window_Store::m_FreeGoldTitle);
    c.Field("m_FreeGoldContent", &Window_Store::m_FreeGoldContent);
    c.Field("mFinger", &Window_Store::mFinger);
    c.Method("Btn_FreeGold", &Window_Store::Btn_FreeGold);
    c.Method("Btn_Appraise", &Window_Store::Btn_Appraise);
    c.Method("Btn_TGGold", &Window_Store::Btn_TGGold);
}

void Window_Store::OpenWindow(Callback<Ref<Window_Store>> opened)
{
    WindowManager::OpenWindow<Window_Store>(std::move(opened));
}

Ref<Window_Store> Window_Store::GetWindow()
{
    return WindowManager::FindWindow<Window_Store>();
}

void Window_Store::Open()
{
    WindowBase::Open();
    UpdateUI();
}

void Window_Store::UpdateUI() const
{
    BeginDayIfNew();
    Payment::ShowBalanceIn(m_GoldNumText);
    ShowOffer(m_FreeGoldTitle, "568");
    ShowOffer(m_FreeGoldContent, "573");
}

void Window_Store::Close()
{
    WindowBase::Close();
    mFinger->SetActive(false);
    // The open panel is told to go on only if it is a StoreListener; for another kind of panel the
    // cast gives null.
    if (const Ref<StoreListener> room = PanelMgr::openedPanelBase.As<StoreListener>())
        room->GamePlay();
}

void Window_Store::ShowFinger()
{
    mFinger->SetActive(true);
    // Captures the node and not the window, so the timer can hide it without going through this
    // object.
    CallAfter(kFingerTime, {mFinger, [finger = mFinger] { finger->SetActive(false); }});
}

void Window_Store::Btn_FreeGold()
{
    SoundManager::PlayEffect(SoundName::TouchButton);
    // The test is strict: with a limit of 20, a count of 19 still allows an ad and 20 does not.
    if (GameDataMgr::_SettingUserData->DayAdCount() < DailyAdLimit())
        return GameMgr::ShowRewardAd(AdsMgr::kFreeGoldAd, PayFreeGold);
    Log::i("今日观看广告次数已满,请明日再观看!");
    UIRoot::Instance->ShowFloatingText(LanguageMgr::GetText("576"));
}

void Window_Store::Btn_Appraise()
{
    SoundManager::PlayEffect(SoundName::TouchButton);
}

} // namespace lk
