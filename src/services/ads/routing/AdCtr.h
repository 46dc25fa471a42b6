#pragma once

#include "services/ads/routing/AdRegistry.h"

namespace lk {

// Holds the ad networks and routes each question and each show to one of them.
class AdCtr {
public:
    // Starts the networks that have been registered so far.
    void Init();
    void RegisterAd(std::shared_ptr<AdBase> network);
    void Update();

    bool IsBannerReady(ADTYPE type);
    void ShowBannerAd(ADTYPE type);
    void HideBannerAd();

    bool IsCubeReady(ADTYPE type);
    void ShowClueAd(ADTYPE type);
    void HideClueAd();

    bool IsExpressFeedReady(ADTYPE type);
    void ShowExpressFeedAd(ADTYPE type);
    void HideExpressFeedAd();

    bool IsInterAdReady(ADTYPE type);
    void ShowInterstitialAd(ADTYPE type);
    void ShowInterstitialAdConfig();

    bool IsRewardAdReady(ADTYPE type);
    bool IsRewardAdOk2(ADTYPE type); // without the log line
    void ShowRewardAd(ADTYPE type);
    void ShowRewardAdConfig();
    void ShowRewardAd2() { ShowRewardAd(ADTYPE::A_Auto); }

    // A full-screen video is only ever shown in place of an interstitial, and the countdown is the manager's.
    bool IsFullScreenVideoAdReady() { return false; }
    void ShowFullScreenVideoAd() {}
    bool IsInterAd_WaitTimeReady(ADTYPE) { return false; }
    void ShowInterstitialAd_WaitTime(ADTYPE) {}
    void RetryInitSdk() {}

    void OnExitGame();
    void LoginAccount();

private:
    void ForEach(void (AdBase::*operation)());

    LookCount lookCount;
    LookCount lookInterstitialCount;
    AdRegistry m_AdDic;
};

} // namespace lk
