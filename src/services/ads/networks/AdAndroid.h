#pragma once

#include "services/ads/networks/IAdInterface.h"

#include <string>

namespace lk {

// The plug-in through which the static methods of an ad class on the Android side are called by name.
class AndroidClasses {
public:
    virtual ~AndroidClasses() = default;

    // The answer of a method that has none is false.
    virtual bool CallStatic(const std::string& javaClass, std::string_view method,
                            std::optional<std::string_view> argument) = 0;
};

// An ad network that is written on the Android side.
class AdAndroid : public IAdInterface {
public:
    using IAdInterface::Init;
    // Null off Android; otherwise this adapter, also when the class failed to start.
    AdAndroid* Init(std::string_view configuration, std::string className);
    void RetryInitSdk() override { Call("retryInitSdk"); }

    bool IsBannerReady(ADTYPE) override { return Call("isBannerReady"); }
    void ShowBannerAd(ADTYPE) override { Call("showBanner"); }
    void HideBannerAd() override { Call("hideBanner"); }

    bool IsCubeReady(ADTYPE) override { return Call("isCubeReady"); }
    void ShowClueAd(ADTYPE) override { Call("showCube"); }
    void HideClueAd() override { Call("hideCube"); }

    bool IsInterAdReady(ADTYPE) override { return Call("isInterstitialReady"); }
    bool IsInterAd_WaitTimeReady(ADTYPE) override { return Call("isInterstitialReady"); }
    void ShowInterstitialAd_WaitTime(ADTYPE) override { Call("showInterteristal"); }
    void ShowInterstitialAd(ADTYPE) override { Call("showInterteristal"); }

    bool IsRewardAdReady(ADTYPE) override { return Call("isRewardVideoReady"); }
    void ShowRewardAd(ADTYPE) override { Call("showRewardVideo"); }
    void ShowRewardAdConfig() override { Call("showRewardVideo"); }
    void ShowRewardAd2() override { Call("showRewardVideo"); }

    bool IsFullScreenVideoAdReady() override { return Call("isFullScreenVideoReady"); }
    void ShowFullScreenVideoAd() override { Call("showFullScreenVideo"); }

    void ShowExpressFeedAd(ADTYPE) override { Call("showExpressFeedAd"); }
    void HideExpressFeedAd() override { Call("hideExpressFeedAd"); }
    bool IsExpressFeedReady(ADTYPE) override { return Call("isExpressFeedReady"); }

    void OnExitGame() override { Call("OnExit"); }

private:
    bool Call(std::string_view method, std::optional<std::string_view> argument = {}) const;

    std::string javaClass;
};

} // namespace lk
