#pragma once

#include "services/ads/routing/AdRegistry.h"

// Routes rewarded videos: to the network asked for, or else to the first ready one in the order of preference.
namespace lk::AdReward {

AdReadiness IsReady(const AdRegistry& networks, ADTYPE type);
// A network that has played twice in a row comes last.
void Show(const AdRegistry& networks, ADTYPE type, const LookCount& streak);
// By the configured weights.
void ShowRewardAdConfig(const AdRegistry& networks, LookCount& streak);

} // namespace lk::AdReward
