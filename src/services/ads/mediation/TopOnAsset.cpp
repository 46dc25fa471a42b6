/*
 * Loads the mediation SDK's ids for both platforms from one resource and hands out the set for the
 * platform the game runs on.
 */
#include "services/ads/mediation/TopOnAsset.h"

#include "core/platform/Platform.h"
#include "engine/system/Settings.h"
#include "services/SettingsObject.h"

namespace lk {

static void from_json(const Json& json, TopOnCfg& config)
{
    // Set before the reads, so that an "appKey" in the resource replaces it and a resource without
    // one leaves it standing.
    config.appKey = Settings::GetString("ads.mediationAppKey");
    JsonUtil::Read(json, "appId", config.appId);
    JsonUtil::Read(json, "appKey", config.appKey);
    JsonUtil::Read(json, "InterteristalCodeID", config.InterteristalCodeID);
    JsonUtil::Read(json, "RewardVideoCodeID", config.RewardVideoCodeID);
    JsonUtil::Read(json, "BannerCodeID", config.BannerCodeID);
    JsonUtil::Read(json, "AdmobID", config.AdmobID);
    JsonUtil::Read(json, "Name", config.Name);
}

static void from_json(const Json& json, TopOnAsset& asset)
{
    JsonUtil::Read(json, "android", asset.android);
    JsonUtil::Read(json, "ios", asset.ios);
}

std::optional<TopOnCfg> TopOnAsset::ForThisPlatform()
{
    // A resource that doesn't load counts as one with neither platform, so the result is then
    // none.
    const TopOnAsset asset = LoadSettingsObject<TopOnAsset>("TopOnAsset").value_or(TopOnAsset());
    return Platform::IsRuntimeAndroid() ? asset.android : asset.ios;
}

} // namespace lk
