/*
 * Runs one SDK operation for each button and shows the outcome in a label or in the log. Start
 * comes first: it stores the label, initialises ZSDK and sets the handlers for notifications and
 * ads. The label and the level counter are static, so all panels share them, and a later Start
 * replaces the label. Outcomes that arrive on an ad network's thread go to the log, the others
 * mostly through Show.
 */
#include "devtools/panels/Test.h"

#include "core/Log.h"
#include "core/Tools.h"
#include "core/dispatch/EventCenter.h"
#include "engine/ui/graphics/Text.h"
#include "services/ads/AdManager.h"
#include "services/analytics/Attribution.h"
#include "services/android/LocalNotification.h"
#include "shell/ZSDK.h"

namespace lk::Z_SDK {

namespace {

void LogAdInPlay(const EventArg& network)
{
    // The event's argument is a variant; one that holds no string is passed over.
    if (const auto* name = std::get_if<std::string>(&network))
        Log::i("Playing an ad of " + *name);
}

} // namespace

void Test::Start(Ref<Text> label)
{
    // Stored before the handlers are set, since those reach it through Show.
    m_Text = label;
    ZSDK::Instance()->Init();
    LocalNotification::OnClick = [](int id) { Show(fmt::format("这是点击通知的ID:{}", id)); };
    AdManager::OnRewardClose = [] { Show("激励视频关闭了"); };
    // These two are called on the thread of the ad network, so they leave the label alone.
    EventCenter::AddEvent(label.Get(), EventCenterName::RewardClose, [] { Log::i("激励视频关闭了"); });
    EventCenter::AddEvent(label.Get(), EventCenterName::PlayVideoName, LogAdInPlay);
    Log::i("AppVersionCode:" + Tools::GetAppVersionCode());
}

void Test::Show(const std::string& result)
{
    // Without a label the result is dropped, so the operations can be called even then.
    if (m_Text)
        m_Text->SetText(result);
}

// Ads

void Test::Btn_ShowBanner()
{
    AdManager::Instance()->ShowBannerAd();
}

void Test::Btn_HideBanner()
{
    AdManager::Instance()->HideBannerAd();
    Show("隐藏底部广告");
}

void Test::Btn_ShowInter()
{
    // The same ad type is asked about and shown, so the answer holds for the ad that follows.
    if (AdManager::Instance()->IsInterAdOk(ADTYPE::A_Auto))
        AdManager::Instance()->ShowInterstitialAd(ADTYPE::A_Auto);
    else
        Log::i("插页广告未准备好");
}

void Test::Btn_ShowCubeAd()
{
    AdManager::Instance()->ShowClueAd();
}

void Test::Btn_HideCubeAd()
{
    AdManager::Instance()->HideClueAd();
}

void Test::Btn_ShowRewardAd()
{
    // Unlike the interstitial, this says nothing when no ad is ready.
    if (!AdManager::Instance()->IsRewardAdOk(ADTYPE::A_Auto))
        return;
    AdManager::Instance()->ShowRewardAdConfig([](bool rewarded) {
        // An ad that ends without a reward leaves the label as it was.
        if (rewarded)
            Show("服务器配置广告->发放了奖励");
    });
}

void Test::Btn_VungleRewardAd()
{
    // Asks for this one network, where Btn_ShowRewardAd leaves the choice automatic. Its outcome
    // goes to the log, whether rewarded or not.
    if (AdManager::Instance()->IsRewardAdOk(ADTYPE::A_VungleAd)) {
        AdManager::Instance()->ShowRewardAd([](bool rewarded) { Log::i(fmt::format("Vungle reward: {}", rewarded)); },
                                            ADTYPE::A_VungleAd);
    }
}

void Test::Btn_ShowFeedAd()
{
    AdManager::Instance()->ShowExpressFeedAd(ADTYPE::A_Auto);
}

void Test::Btn_HideFeedAd()
{
    AdManager::Instance()->HideExpressFeedAd();
}

// The phone

void Test::ShowWeb(const std::string& url)
{
    ZSDK::ShowWeb(url);
}

void Test::Btn_IsNotificationOpen()
{
    // Only reads the state; Btn_OpenNotificationSetting is the one that leads to the setting.
    Show(Tools::IsNotificationOpen() ? "通知打开了" : "通知未打开");
}

void Test::Btn_OpenNotificationSetting()
{
    Tools::OpenNotificationSetting();
}

// Attribution

void Test::Btn_loginEvent()
{
    BDTrackAdapter::loginEventByMethod("teacher_login");
}

void Test::Btn_updateLevelEvent()
{
    // Raised before it is sent: the first press reports level 1, the second level 2. The count
    // runs on until the process ends.
    BDTrackAdapter::updateLevelEventWithLevel(++level);
}

void Test::Btn_questEvent()
{
    // The reports here and below send fixed sample values, so repeated presses send the same data.
    BDTrackAdapter::questEventWithQuestID("questid_1", "questtype_type", "questname_name", 1, "first_quest");
}

void Test::Btn_checkoutEvent()
{
    BDTrackAdapter::checkoutEvent("buy_hp", "hp", "hp_1", 1, 1);
}

void Test::Btn_purchaseEvent()
{
    BDTrackAdapter::purchaseEvent("buy_hp", "hp", "hp_1", 1, "watch_ad", 1);
}

void Test::Btn_EventV3()
{
    BDTrackAdapter::EventV3("test_eventid", {{"lookvideo1", "testvalue"}});
}

void Test::Btn_GDTActionTrack(int index)
{
    using namespace GDTActionTrackAdapter;
    // The position in this table is the index that a button passes: 0 runs Init, 1 registers, 13
    // shares. A new report belongs at the end, since one put in the middle would shift the buttons
    // after it. The lambdas capture nothing, which lets them convert to plain function pointers.
    static constexpr void (*kReports[])() = {
        Init,
        [] { registerEventByMethod("APP"); },
        [] { loginEventByMethod("APPLogin"); },
        [] { reportBindSocialAccountEventByMethod("QQ"); },
        [] { reportFinishQuestActionWithQuestID("1_1001", "Level", "Level1", 2, "第二节点"); },
        [] { reportCreateRoleActionWithRole("CreateRole001"); },
        [] { reportUpgradeLevelActionWithLevel(1); },
        [] { reportViewContentActionWithContentType("皮肤", "皮肤1号", "P_1001"); },
        [] { reportAddingToCartActionWithContentType("皮肤", "皮肤1号", "P_1001", 1); },
        [] { reportCheckoutActionWithContentType("皮肤", "皮肤1号", "P_1001", 1, true, "金币", "USD"); },
        [] { reportPurchaseActionWithContentType("皮肤", "皮肤1号", "P_1001", 1, "微信", "USD", 1); },
        [] { reportAddPaymentChannelActionWithChannel("支付宝"); },
        [] { reportRateActionWithRate(4.5f); },
        [] { reportShareActionWithChannel("QQ"); },
    };
    // With 14 reports, -1 and 14 both do nothing. std::ssize is signed, so the comparison with
    // index mixes no signs.
    if (index >= 0 && index < std::ssize(kReports))
        kReports[index]();
}

} // namespace lk::Z_SDK
