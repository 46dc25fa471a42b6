#pragma once

#include "services/ads/routing/AdRegistry.h"

#include <cstdint>

// Routes interstitials, and keeps six seconds between two of them. A network's full-screen video goes first.
namespace lk::AdInterstitial {

inline std::int64_t lastPlayTime = 0; // server time

AdReadiness IsReady(const AdRegistry& networks, ADTYPE type);
void Show(const AdRegistry& networks, ADTYPE type);
// By the configured weights.
void ShowInterstitialAdConfig(const AdRegistry& networks, LookCount& streak);

} // namespace lk::AdInterstitial
