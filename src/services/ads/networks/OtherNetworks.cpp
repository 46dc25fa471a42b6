/*
 * Turns callbacks that carry a text into log lines or events on the bus, and loads one network's
 * settings, logging them with the key masked.
 */
#include "services/ads/networks/OtherNetworks.h"

#include "core/Log.h"
#include "core/dispatch/EventCenter.h"
#include "services/ads/networks/NetworkConfig.h"

namespace lk {

// A name that the JSON leaves out keeps the member's present value.
static void from_json(const Json& json, PikeADAsset& asset)
{
    JsonUtil::Read(json, "UserId", asset.UserId);
    JsonUtil::Read(json, "AdAppId", asset.AdAppId);
    JsonUtil::Read(json, "AppKey", asset.AppKey);
    JsonUtil::Read(json, "HaveInterteristalAd", asset.HaveInterteristalAd);
    JsonUtil::Read(json, "HaveRecommendAd", asset.HaveRecommendAd);
    JsonUtil::Read(json, "AdmobID", asset.AdmobID);
    JsonUtil::Read(json, "isCheckUmeng", asset.isCheckUmeng);
    JsonUtil::Read(json, "payTitle", asset.payTitle);
    JsonUtil::Read(json, "GameName", asset.GameName);
    JsonUtil::Read(json, "PackageName", asset.PackageName);
}

// Uses the same names as from_json, so that what is written here can be read back. A new field has
// to go into both.
static void to_json(Json& json, const PikeADAsset& asset)
{
    json["UserId"] = asset.UserId;
    json["AdAppId"] = asset.AdAppId;
    json["AppKey"] = asset.AppKey;
    json["HaveInterteristalAd"] = asset.HaveInterteristalAd;
    json["HaveRecommendAd"] = asset.HaveRecommendAd;
    json["AdmobID"] = asset.AdmobID;
    json["isCheckUmeng"] = asset.isCheckUmeng;
    json["payTitle"] = asset.payTitle;
    json["GameName"] = asset.GameName;
    json["PackageName"] = asset.PackageName;
}

void TTAdsMgr::TTCallBack(const std::string& text)
{
    Log::w(text);
}

void TTAdsMgr::LogCallBack(const std::string& text)
{
    Log::w(text);
}

// The text is dropped; listeners learn only that the ad closed.
void TTAdsMgr::InterstitialClose(const std::string&)
{
    EventCenter::SendEvent(EventCenterName::InterstitialClose);
}

void TTAdsMgr::RewardClose(const std::string&)
{
    EventCenter::SendEvent(EventCenterName::RewardClose);
}

// Separate from RewardClose: closing the video doesn't by itself report the reward as complete.
void TTAdsMgr::RewardCallBack(const std::string&)
{
    EventCenter::SendEvent(EventCenterName::RewardComplete);
}

std::optional<PikeADAsset> PikeADManager::GetPikeADConfig()
{
    NetworkConfig<PikeADAsset> config = GetConfig<PikeADAsset>("PikeADAsset");
    // Works on a parsed copy, so the masking below doesn't touch the settings that are returned.
    Json shown = Json::parse(config.json);
    // Assigning to an absent name would add it. Without settings the JSON is "{}", and the check
    // keeps the log at "==:{}" instead of showing a key that was never there.
    if (shown.contains("AppKey"))
        shown["AppKey"] = "***";
    Log::i("==:" + shown.dump());
    return config.settings;
}

} // namespace lk
