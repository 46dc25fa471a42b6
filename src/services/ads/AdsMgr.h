#pragma once

#include "engine/base/Callback.h"

#include <cstdint>

// How game code asks for ads. Main thread only.
namespace lk::AdsMgr {

// What a rewarded ad pays for.
inline constexpr int kHintAd = 0;
inline constexpr int kItemTipAd = 1;
inline constexpr int kChapterGateAd = 2;
inline constexpr int kSkipAd = 3;
inline constexpr int kSupportAd = 4;
inline constexpr int kFreeGoldAd = 5;

// Server time of the last counted reward or closed interstitial.
inline std::int64_t lastShowAdTime = 0;
// Lets an interstitial show before its minimum gap has passed.
inline bool openIntAd = false;
// Runs after every interstitial that played. The application connects the store's offer.
inline Action offerStore;

// When no ad is ready, these show the loading dialog for five seconds and then call back with false.
bool IsRewardAdOk(Callback<bool> onNotReady = {});
bool IsInterAdOk(Callback<bool> onNotReady = {});

// Answers at most once: true for a reward that took more than six seconds, false for a quicker one or a failure.
// An ad that the player closes early gives no answer, and runs `closedEarly` instead.
void ShowRewardAd(int type, Callback<bool> onResult = {}, Action closedEarly = {});

// Calls back when the ad has closed or has failed to play, but not when there was none to show.
void ShowInterstitialAd(Action onClosed = {});

} // namespace lk::AdsMgr
