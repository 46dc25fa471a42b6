/*
 * Puts the game's rules between its code and AdManager. The readiness checks bring up a loading
 * dialog when no ad is ready, and the completions decide whether a finished ad counts. Both kinds
 * of request go through AdManager::Once, so an ad that is reported twice is counted once. The Show
 * functions do not run the readiness checks themselves.
 */
#include "services/ads/AdsMgr.h"

#include "core/Tools.h"
#include "core/dispatch/DelayCallAction.h"
#include "core/extensions/TextExtensions.h"
#include "data/records/GameDataMgr.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsGA.h"
#include "services/android/NativeLoadingDialog.h"

namespace lk::AdsMgr {

namespace {

constexpr Seconds kGiveUpAfter = 5s;
// No real video is over this soon.
constexpr std::int64_t kTooQuickSeconds = 6;
constexpr std::string_view kLoadingText = "108";

std::string LabelOf(int type)
{
    switch (type) {
    case kItemTipAd:
        return "道具";
    case kChapterGateAd:
        return "章节";
    case kSkipAd:
        return "游戏跳过";
    case kSupportAd:
        return "玩家支持";
    case kFreeGoldAd:
        return "免费广告";
    // kHintAd has no case of its own and shares this label with unknown values.
    default:
        return "提示";
    }
}

bool ReadyOrGiveUp(bool ready, Callback<bool> onNotReady)
{
    if (ready)
        return true;
    // The answer is fixed as false when the wait starts; readiness is not asked again after the
    // five seconds. The same delayed call takes the dialog down.
    DelayCallAction::Instance()->DelayAction(kGiveUpAfter, Unowned([onNotReady] {
                                                 NativeLoadingDialog::HideLoading();
                                                 onNotReady(false);
                                             }));
    NativeLoadingDialog::ShowLoading("", Extension::ToLanguage(kLoadingText));
    return false;
}

void CountAd(const std::string& label)
{
    lastShowAdTime = Tools::GetServerTime();
    AnalyticsGA::OnEventReward(label);
    GameDataMgr::_SettingUserData->AddAdCount();
}

} // namespace

bool IsRewardAdOk(Callback<bool> onNotReady)
{
    return ReadyOrGiveUp(AdManager::Instance()->IsRewardAdOk(ADTYPE::A_Auto), std::move(onNotReady));
}

bool IsInterAdOk(Callback<bool> onNotReady)
{
    return ReadyOrGiveUp(AdManager::Instance()->IsInterAdOk(ADTYPE::A_Auto), std::move(onNotReady));
}

void ShowRewardAd(int type, Callback<bool> onResult, Action closedEarly)
{
    // The clock starts at the request, not when the video opens.
    const auto completion = [type, onResult, requested = Tools::GetServerTime()](bool isSucc) {
        // The comparison is strict: for a request at 1000, a reward at 1006 answers false and one
        // at 1007 counts.
        const bool counts = isSucc && Tools::GetServerTime() > requested + kTooQuickSeconds;
        if (counts)
            CountAd(LabelOf(type));
        onResult(counts);
    };
    AdManager::Instance()->ShowRewardAd(AdManager::Once(completion), ADTYPE::A_Auto, std::move(closedEarly));
}

void ShowInterstitialAd(Action onClosed)
{
    const auto completion = [onClosed](bool played) {
        // A failed ad skips the count and the store's offer but still reaches onClosed, so the
        // caller can go on.
        if (played) {
            CountAd("插页广告");
            offerStore();
        }
        onClosed();
    };
    AdManager::Instance()->ShowInterstitialAd(AdManager::Once(completion), ADTYPE::A_Auto);
}

} // namespace lk::AdsMgr
