#pragma once

#include <optional>
#include <string>

namespace lk {

// An empty placement id switches that kind of ad off.
struct TopOnCfg {
    std::string appId;
    std::string appKey; // the setting "ads.mediationAppKey" unless given
    std::string InterteristalCodeID;
    std::string RewardVideoCodeID;
    std::string BannerCodeID;
    std::string AdmobID;
    std::string Name;
};

// The mediation SDK's ids, from the built-in resource "TopOnAsset".
struct TopOnAsset {
    std::optional<TopOnCfg> android;
    std::optional<TopOnCfg> ios;

    static std::optional<TopOnCfg> ForThisPlatform();
};

} // namespace lk
