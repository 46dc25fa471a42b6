#pragma once

#include "core/dispatch/MonoSingleton.h"
#include "services/ads/routing/AdCtr.h"

#include <deque>
#include <mutex>

namespace lk {

// The entry point of every ad request. It carries the results that the networks report on their own threads to the
// main thread. Game code goes through AdsMgr, which adds the rules for rewards.
class AdManager : public MonoSingleton<AdManager> {
public:
    static constexpr MonoSingletonAttribute kAttribute{"Z_SDK/AdManager"};

    static inline Action OnRewardClose; // after every rewarded ad
    static inline Action OnAdClose;     // after every ad

    static void Describe(Class<AdManager>& c);

    // The node "Z_SDK" should exist by now.
    static void Create() { Instance()->Init(); }
    void Init();
    bool IsInit() const { return m_IsInit; }
    AdCtr& GetAdCtr() { return m_AdCtr; }

    // A completion that hears only the first result: a network may report one twice.
    static Callback<bool> Once(std::function<void(bool)> completion);

    bool IsRewardAdOk(ADTYPE type) { return m_AdCtr.IsRewardAdReady(type); }
    // The completion stays until the next request, and hears every reward that is reported.
    // `closedUnrewarded` runs instead when the player closes the ad before its reward.
    void ShowRewardAd(Callback<bool> onRewarded, ADTYPE type, Action closedUnrewarded = {});
    void ShowRewardAdConfig(Callback<bool> onRewarded);
    void ShowRewardAd2() { m_AdCtr.ShowRewardAd(ADTYPE::A_Auto); }

    bool IsInterAdOk(ADTYPE type) { return m_AdCtr.IsInterAdReady(type); }
    // The completion is told whether the ad played; an Action will do.
    void ShowInterstitialAd(Callback<bool> onClosed, ADTYPE type);
    void ShowInterstitialAd(ADTYPE type) { ShowInterstitialAd({}, type); }

    // Interstitials that keep to a countdown.
    bool IsInterAd_WaitTimeOk();
    void ShowInterstitialAd_WaitTime(Callback<bool> onClosed);
    void SetInterstitialAdWaitTime(Seconds wait);
    void ResetInterstitialAdWaitTime() { interstitialAdWaitTime = waitTime; }

    bool IsBannerReady() { return m_AdCtr.IsBannerReady(ADTYPE::A_Auto); }
    void ShowBannerAd();
    void HideBannerAd();

    // The square banner in the middle of the screen.
    bool IsCubeReady() { return m_AdCtr.IsCubeReady(ADTYPE::A_Auto); }
    void ShowClueAd();
    void HideClueAd();

    bool IsExpressFeedReady(ADTYPE type) { return m_AdCtr.IsExpressFeedReady(type); }
    void ShowExpressFeedAd(ADTYPE type) { m_AdCtr.ShowExpressFeedAd(type); }
    void HideExpressFeedAd() { m_AdCtr.HideExpressFeedAd(); }

    bool IsFullScreenVideoAdReady() { return m_AdCtr.IsFullScreenVideoAdReady(); }
    void ShowFullScreenVideoAd() { m_AdCtr.ShowFullScreenVideoAd(); }

    void ExitGame() { m_AdCtr.OnExitGame(); }
    void LoginAccount() { m_AdCtr.LoginAccount(); }
    void RetryInitSdk() { m_AdCtr.RetryInitSdk(); }
    bool CanShowPause() const { return true; }

    // Native messages.
    void NativeRewardComplete(const std::string& text);
    void NativeRewardClose(const std::string& text);
    void NativeInterstitialClose(const std::string& text);
    void AdLog(const std::string& text);

private:
    void Update() override;
    void CountDown();
    bool IsCountdownOver() const;
    void WarnIfNotInit() const;

    // These run on the thread of the network that reports.
    void OnRewardComplete();
    void OnAdRewardClose();
    void RewardFail();
    void OnInterstitialClose(bool played);
    void Enqueue(std::function<void()> callback);

    std::function<void()> Dequeue();
    static void AdClose() { OnAdClose(); }

    std::mutex m_QueueMutex;
    std::deque<std::function<void()>> callbackQueue;
    Callback<bool> OnAdRewarded;
    Action OnClosedUnrewarded;
    Callback<bool> OnAdInterstitialClose;
    bool m_IsInit = false;
    AdCtr m_AdCtr;
    bool isInterstitialWaitTimeOK = false;
    Seconds waitTime = 5s;
    Seconds interstitialAdWaitTime = 180s;
};

} // namespace lk
