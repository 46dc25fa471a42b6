#pragma once

// The ids of the ad networks whose SDK this build does not carry, in the shape that a store build fills in. Each is
// a built-in resource named after its type; a field that it leaves out keeps the value given here.

#include <string>
#include <vector>

namespace lk {

struct AdmobAsset {
    std::string AdMobAppId;
    std::string BannerCodeID;
    std::string CubeCodeID;
    std::string InterteristalCodeID;
    std::string RewardVideoCodeID;
};

struct FBAdAsset {
    std::string BannerCodeID;
    std::string CubeCodeID;
    std::string InterteristalCodeID;
    std::string RewardVideoCodeID;
    std::vector<std::string> TestDeviceID;
    std::string GameName;
    std::string PackageName;
};

struct GDTAdAsset {
    std::string AdAppId;
    std::string SplashCodeID;
    std::string BannerCodeID;
    std::string CubeCodeID;
    std::string NativeExpressID;
    std::string InterteristalCodeID;
    std::string RewardVideoCodeID;
    std::string GameName;
    std::string PackageName;
};

// Its three ids are the network's test placements.
struct M233Asset {
    std::string AdAppId;
    std::string InterteristalCodeID = "999000003";
    std::string RewardVideoCodeID = "999000000";
    std::string FullScreenVideoCodeID = "999000001";
};

struct M4399Asset {
    std::string AdAppId;
    std::string BannerCodeID;
    std::string CubeCodeID;
    std::string InterteristalCodeID;
    std::string InterteristalCodeID2;
    std::string RewardVideoCodeID;
    std::string SplashCodeID;
    std::string FullScreenVideoCodeID;
};

struct MaxSdkAsset {
    std::string sdkKey; // the setting "ads.maxSdkKey" unless given
    std::string adMobAndroidAppId;
    std::string BannerCodeID_Android;
    std::string InterteristalCodeID_Android;
    std::string RewardVideoCodeID_Android;
    std::string adMobIosAppId;
    std::string BannerCodeID_IOS;
    std::string InterteristalCodeID_IOS;
    std::string RewardVideoCodeID_IOS;

    // The Android id on Android, the iOS id anywhere else.
    const std::string& Banner_UnitID() const;
    const std::string& Inter_UnitID() const;
    const std::string& Rewarded_UnitID() const;
};

struct MTGAdAsset {
    std::string AdAppId;
    std::string AppKey;
    std::string BannerCodeID;
    std::string CubeCodeID;
    std::string InterteristalCodeID;
    std::string RewardVideoCodeID;
    std::string FullScreenVideoCodeID;
    std::string SplashCodeID;
    std::string GameName;
    std::string PackageName;
};

struct OppoAsset {
    std::string AppKey;
    std::string AppSecret;
    std::string AdAppId;
    std::string BannerCodeID;
    std::string InterteristalCodeID;
    std::string RewardVideoCodeID;
    std::string SplashCodeID;
};

struct TTAdAsset {
    std::string AdAppId;
    std::string AppName;
    std::string BannerCodeID;
    std::string CubeCodeID;
    std::string InterteristalCodeID;
    std::string RewardVideoCodeID;
    std::string FullScreenVideoCodeID;
    std::string SplashCodeID;
    std::string FeedCodeID;
    std::string GameName;
    std::string PackageName;
};

struct EngineAdAsset {
    std::string AdId;
};

struct VivoAsset {
    std::string UnionAppId;
    std::string AdAppId;
    std::string BannerCodeID;
    std::string InterteristalCodeID;
    std::string InterteristalCodeID2;
    std::string RewardVideoCodeID;
    std::string SplashCodeID;
};

struct VungleAdAsset {
    std::string AdId;
    std::string DefaultID;
    std::string RewardedID;
};

struct XiaoMiAsset {
    std::string AppId;
    std::string AppKey;
    std::string AppName;
    std::string AdAppId;
    std::string BannerCodeID;
    std::string InterteristalCodeID;
    std::string RewardVideoCodeID;
    std::string SplashCodeID;
};

// The built-in settings of one of the networks above; the defaults when there are none or they cannot be read.
template <class Asset>
Asset LoadNetworkAsset();

} // namespace lk
