#pragma once

// The pacing of the interstitial ad.
namespace lk::AdsRemoteConfig {

inline constexpr bool Chapter_IntAd_switch = true;
// Whether one may show when a room opens, and how many seconds must have passed since the last ad.
inline constexpr bool Wait10mis_IntAd_switch = true;
inline constexpr int Wait_IntAd_time = 600;

} // namespace lk::AdsRemoteConfig
