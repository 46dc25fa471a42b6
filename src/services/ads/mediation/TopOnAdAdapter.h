#pragma once

#include "engine/base/Clock.h"
#include "services/ads/networks/IAdInterface.h"

#include <memory>
#include <string>

namespace lk {

// Passes the game's ad requests to the mediation SDK, and turns the SDK's results into events on the bus.
class TopOnAdAdapter : public IAdInterface {
public:
    // The one adapter. The first call starts the SDK.
    static std::shared_ptr<TopOnAdAdapter> Create();

    void Init() override;

    bool IsBannerReady(ADTYPE) override { return true; }
    void ShowBannerAd(ADTYPE type) override;
    void HideBannerAd() override;

    bool IsInterAdReady(ADTYPE type) override;
    void ShowInterstitialAd(ADTYPE type) override;

    // When there is no video, this also asks for another load.
    bool IsRewardAdReady(ADTYPE type) override;
    void ShowRewardAd(ADTYPE type) override;

    // For following the SDK's choice of an ad source in the log.
    static void startLoadingADSource(std::string_view placement, std::string_view info);
    static void finishLoadingADSource(std::string_view placement, std::string_view info);
    static void failToLoadADSource(std::string_view placement, std::string_view info);
    static void startBiddingADSource(std::string_view placement, std::string_view info);
    static void finishBiddingADSource(std::string_view placement, std::string_view info);
    static void failBiddingADSource(std::string_view placement, std::string_view info);

private:
    void LoadReward(Seconds delay) const;
    void addLoadAdVideo(Seconds delay) const;
    void LoadInterstitial() const;
    void loadBannerAd() const;

    // All empty unless the SDK has started.
    std::string rewardedID;
    std::string interstitialID;
    std::string bannerID;
    std::int64_t lastLoadTime = 0;
};

} // namespace lk
