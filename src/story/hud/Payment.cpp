/*
 * Routes each purchase to a gold dialog or a rewarded ad, depending on GameMgr::IsPay(), and keeps
 * balance texts current through an event.
 */
#include "story/hud/Payment.h"

#include "core/dispatch/EventCenter.h"
#include "data/records/GameDataMgr.h"
#include "engine/ui/graphics/Text.h"
#include "services/ads/AdsMgr.h"
#include "shell/GameMgr.h"
#include "story/hud/Window_CW.h"
#include "story/screens/Window_Store.h"

namespace lk::Payment {

namespace {

constexpr std::string_view kBalanceChanged = "RefreGold";

// No gold is taken here: the dialog charges it after the player agrees. In the ad branch the gold
// price plays no part.
void ForTip(int gold, int adType, Action paid)
{
    if (GameMgr::IsPay())
        Window_CW::OpenWindow(Unowned([=](Ref<Window_CW> dialog) { dialog->ShowBuyTipConfirm(gold, paid); }));
    else
        GameMgr::ShowRewardAd(adType, paid);
}

} // namespace

void ForHint(int gold, Action paid)
{
    ForTip(gold, AdsMgr::kHintAd, std::move(paid));
}

void ForItemTip(int gold, Action paid)
{
    ForTip(gold, AdsMgr::kItemTipAd, std::move(paid));
}

void ForSkip(int gold, Action paid)
{
    if (GameMgr::IsPay())
        Window_CW::OpenWindow(Unowned([=](Ref<Window_CW> dialog) { dialog->ShowSkipGameConfirm(gold, paid); }));
    else
        GameMgr::ShowRewardAd(AdsMgr::kSkipAd, paid);
}

void ShowBalanceIn(Ref<Text> text)
{
    const Action refresh(text, [text] { text->SetText(std::to_string(GameDataMgr::_SettingUserData->Gold)); });
    // Windows call this at each opening, so the earlier registration is dropped first to keep them
    // from piling up.
    EventCenter::RemoveEvent(text.Get());
    EventCenter::AddEvent(text.Get(), kBalanceChanged, refresh);
    // Fills the text at once; otherwise it would stay stale until the next change of balance.
    refresh();
}

void AnnounceBalance()
{
    EventCenter::SendEvent(kBalanceChanged);
}

void OpenStore(bool pointAtIt)
{
    Window_Store::OpenWindow();
    if (pointAtIt)
        Window_Store::GetWindow()->ShowFinger();
}

} // namespace lk::Payment
