/*
 * Connects the ad controller to the mediation SDK. Init reads the configuration, starts the SDK
 * and loads one placement for each format; the other methods ask for readiness, show or hide. The
 * SDK reports on its own thread, where the handlers turn the results into bus events that
 * AdManager queues for the main thread. An empty placement id switches its format off.
 */
#include "services/ads/mediation/TopOnAdAdapter.h"

#include "core/Log.h"
#include "core/Tools.h"
#include "core/dispatch/DelayCallAction.h"
#include "core/dispatch/EventCenter.h"
#include "engine/scene/Screen.h"
#include "services/Plugins.h"
#include "services/ads/mediation/MediationSdk.h"
#include "services/ads/mediation/TopOnAsset.h"
#include "services/analytics/AnalyzeAsset.h"

namespace lk {

namespace {

using Kind = AdEvent::Kind;

constexpr Seconds kRewardLoadDelay = 1s;
constexpr Seconds kInterstitialLoadDelay = 2s;
constexpr std::int64_t kReloadGapSeconds = 2;
constexpr int kBannerHeight = 100;

MediationSdk& Sdk()
{
    // Looked up at each use, and throws when no SDK is installed.
    return Plugins::Get<MediationSdk>();
}

void Trace(std::string_view what, std::string_view placement, std::string_view detail = {})
{
    Log::i("TopOn", fmt::format("{} {} {}", what, placement, detail));
}

void TraceEvent(const AdEvent& event)
{
    Trace(EnumName(event.kind), event.placement, fmt::format("{} {}", event.errorCode, event.errorMessage));
}

// The two handlers run on the SDK's thread.
void OnRewardedEvent(const AdEvent& event)
{
    TraceEvent(event);
    // Only these three kinds go on to the bus. Load results, clicks and the start or end of play
    // stop at the log.
    if (event.kind == Kind::Rewarded) {
        // The price is sent ahead of the reward, so it is already out when RewardComplete follows.
        EventCenter::SendEvent(EventCenterName::TopOnEcpm, event.price);
        EventCenter::SendEvent(EventCenterName::RewardComplete);
    } else if (event.kind == Kind::Closed) {
        EventCenter::SendEvent(EventCenterName::RewardClose);
    } else if (event.kind == Kind::PlayFailed) {
        EventCenter::SendEvent(EventCenterName::RewardFail);
    }
}

void OnInterstitialEvent(const AdEvent& event)
{
    TraceEvent(event);
    // Through AdManager, Closed reaches the interstitial's completion as true and PlayFailed as
    // false.
    if (event.kind == Kind::Closed)
        EventCenter::SendEvent(EventCenterName::InterstitialClose);
    else if (event.kind == Kind::PlayFailed)
        EventCenter::SendEvent(EventCenterName::InterstitialFail);
}

bool IsPlacementReady(const std::string& placement)
{
    const bool ready = Sdk().IsReady(placement);
    Trace(ready ? "ready:" : "not ready:", placement);
    return ready;
}

void ShowPlacement(const std::string& placement)
{
    Sdk().Show(placement, {{"Scenario", ""}});
}

} // namespace

std::shared_ptr<TopOnAdAdapter> TopOnAdAdapter::Create()
{
    // One adapter serves all callers. Init runs with the first call alone, so a configuration that
    // was missing then is not looked for again by later calls.
    static std::shared_ptr<TopOnAdAdapter> Adapter;
    if (!Adapter) {
        Adapter = std::make_shared<TopOnAdAdapter>();
        Adapter->Init();
    }
    return Adapter;
}

void TopOnAdAdapter::Init()
{
    const std::optional<TopOnCfg> config = TopOnAsset::ForThisPlatform();
    // Leaves before the first SDK call and before the ids are set, so nothing is loaded.
    if (!config || config->appId.empty() || config->appKey.empty()) {
        Log::e("请检查 TopOnAsset 配置文件");
        return;
    }

    // The log mode and the channel are handed over first, so they are in place when the SDK
    // starts.
    Sdk().SetLogDebug(true);
    if (const AnalyzeAsset* analytics = AnalyzeAsset::GetConfig(); analytics && !analytics->TalkingDataChannel.empty())
        Sdk().SetChannel(analytics->TalkingDataChannel);
    Log::i("TopOn", "starting with the app id " + config->appId);
    Sdk().Init(config->appId, config->appKey);

    // The ids must be set before the loads below, which test them and copy them into their
    // closures.
    rewardedID = config->RewardVideoCodeID;
    interstitialID = config->InterteristalCodeID;
    bannerID = config->BannerCodeID;
    // The loads are spread out: the banner's goes out at once, the rewarded one after 1 s and the
    // interstitial after 2 s.
    LoadReward(kRewardLoadDelay);
    LoadInterstitial();
    loadBannerAd();
}

void TopOnAdAdapter::LoadReward(Seconds delay) const
{
    if (rewardedID.empty())
        return Log::i("TopOn", "no rewarded placement: loading is skipped");
    // Subscribing is kept apart from addLoadAdVideo, so a later reload does not replace the
    // handler again.
    Sdk().Subscribe(AdFormat::Rewarded, OnRewardedEvent);
    addLoadAdVideo(delay);
}

void TopOnAdAdapter::addLoadAdVideo(Seconds delay) const
{
    // The placement is copied, so the delayed load does not need the adapter.
    const auto load = [placement = rewardedID] {
        Trace("loading", placement);
        Sdk().Load(AdFormat::Rewarded, placement, {});
    };
    DelayCallAction::Instance()->DelayAction(delay, Unowned(load));
}

void TopOnAdAdapter::LoadInterstitial() const
{
    if (interstitialID.empty())
        return Log::i("TopOn", "no interstitial placement: loading is skipped");
    const auto load = [placement = interstitialID] {
        Trace("loading", placement);
        // Here the handler is set within the delayed closure, just ahead of the load whose events
        // it is to receive.
        Sdk().Subscribe(AdFormat::Interstitial, OnInterstitialEvent);
        Sdk().Load(AdFormat::Interstitial, placement, {});
    };
    DelayCallAction::Instance()->DelayAction(kInterstitialLoadDelay, Unowned(load));
}

void TopOnAdAdapter::loadBannerAd() const
{
    if (bannerID.empty())
        return;
    // The fraction is cut off: a screen 1080.6 wide asks for the size "1080x100".
    const int width = static_cast<int>(Screen::Size().x);
    // Banner events are logged and do not reach the bus.
    Sdk().Subscribe(AdFormat::Banner, TraceEvent);
    Sdk().Load(AdFormat::Banner, bannerID,
               {{"Size", fmt::format("{}x{}", width, kBannerHeight)},
                {"InlineAdaptiveWidth", std::to_string(width)},
                {"InlineAdaptiveOrientation", "current"}});
}

// The type is ignored here and in the methods below, as the adapter has one placement for each
// format.
void TopOnAdAdapter::ShowBannerAd(ADTYPE)
{
    if (!bannerID.empty())
        Sdk().Show(bannerID, {});
}

void TopOnAdAdapter::HideBannerAd()
{
    if (!bannerID.empty())
        Sdk().HideBanner(bannerID);
}

bool TopOnAdAdapter::IsInterAdReady(ADTYPE)
{
    // The id is tested first, so the SDK is not asked about an empty placement.
    return !interstitialID.empty() && IsPlacementReady(interstitialID);
}

void TopOnAdAdapter::ShowInterstitialAd(ADTYPE)
{
    // Readiness is not checked here, unlike in ShowRewardAd, so the caller should ask
    // IsInterAdReady first.
    if (!interstitialID.empty())
        ShowPlacement(interstitialID);
}

// Asking can have a side effect: when the ad is not ready, another load may be scheduled. Frequent
// polling is fine, since the gap below limits the loads.
bool TopOnAdAdapter::IsRewardAdReady(ADTYPE)
{
    if (rewardedID.empty())
        return false;
    if (IsPlacementReady(rewardedID))
        return true;
    // The gap must be exceeded: after a reload scheduled at 100, calls at 101 and 102 schedule
    // nothing and one at 103 does. The time noted is that of the scheduling; the load itself
    // follows 1 s later.
    if (const std::int64_t now = Tools::GetServerTime(); now - lastLoadTime > kReloadGapSeconds) {
        lastLoadTime = now;
        addLoadAdVideo(kRewardLoadDelay);
    }
    return false;
}

void TopOnAdAdapter::ShowRewardAd(ADTYPE type)
{
    // With no ad ready this shows nothing and sends no failure event, but the check may schedule a
    // reload for the next attempt.
    if (IsRewardAdReady(type))
        ShowPlacement(rewardedID);
}

// This report and the five below leave just a log line; no readiness or loading here depends on
// them.
void TopOnAdAdapter::startLoadingADSource(std::string_view placement, std::string_view info)
{
    Trace("startLoadingADSource", placement, info);
}

void TopOnAdAdapter::finishLoadingADSource(std::string_view placement, std::string_view info)
{
    Trace("finishLoadingADSource", placement, info);
}

void TopOnAdAdapter::failToLoadADSource(std::string_view placement, std::string_view info)
{
    Trace("failToLoadADSource", placement, info);
}

void TopOnAdAdapter::startBiddingADSource(std::string_view placement, std::string_view info)
{
    Trace("startBiddingADSource", placement, info);
}

void TopOnAdAdapter::finishBiddingADSource(std::string_view placement, std::string_view info)
{
    Trace("finishBiddingADSource", placement, info);
}

void TopOnAdAdapter::failBiddingADSource(std::string_view placement, std::string_view info)
{
    Trace("failBiddingADSource", placement, info);
}

} // namespace lk
