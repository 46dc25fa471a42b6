/*
 * Finds the settings of the analytics services for the current platform and channel, and checks
 * them against what this build has switched on. Each GetConfig keeps its result in a static and
 * returns a pointer into it, or null if there are no settings. The Check functions accept that
 * null and answer true unless a service that is off has been configured.
 */
#include "services/analytics/AnalyzeAsset.h"

#include "core/platform/Platform.h"
#include "services/SettingsObject.h"
#include "services/android/DeveloperAlert.h"

#include <fmt/format.h>

namespace lk {

// The JSON library finds this overload through the namespace of its argument, so it must stay in
// lk and outside the unnamed namespace below.
static void from_json(const Json& json, AnalyzeAsset& asset)
{
    JsonUtil::Read(json, "BuglyAppID", asset.BuglyAppID);
    JsonUtil::Read(json, "TalkingDataAppId", asset.TalkingDataAppId);
    JsonUtil::Read(json, "TalkingDataChannel", asset.TalkingDataChannel);
    JsonUtil::Read(json, "UmengAppKey", asset.UmengAppKey);
    JsonUtil::Read(json, "UmengChannel", asset.UmengChannel);
    JsonUtil::Read(json, "GDTActionAppID", asset.GDTActionAppID);
    JsonUtil::Read(json, "GDTActionSecretKey", asset.GDTActionSecretKey);
    JsonUtil::Read(json, "GDTActionChannel", asset.GDTActionChannel);
    JsonUtil::Read(json, "BDActionAppID", asset.BDActionAppID);
    JsonUtil::Read(json, "BDActionAppName", asset.BDActionAppName);
}

static void from_json(const Json& json, BeaconAsset& asset)
{
    JsonUtil::Read(json, "AppKey", asset.AppKey);
    JsonUtil::Read(json, "ChannelID", asset.ChannelID);
    JsonUtil::Read(json, "Version", asset.Version);
}

namespace {

std::optional<AnalyzeAsset> FindAnalyzeAsset()
{
    const auto load = [](std::string_view folder) {
        return LoadSettingsObject<AnalyzeAsset>(fmt::format("{}/{}/AnalyzeAsset", folder, Tools::ChannelName()));
    };
    if (Platform::IsAndroid())
        return load("ZSDK/Android");
    if (!Platform::IsiOS())
        return std::nullopt;
    // On iOS the folder shared by platforms wins: ZSDK/<channel>/AnalyzeAsset is tried before
    // ZSDK/IOS/<channel>/AnalyzeAsset.
    const std::optional<AnalyzeAsset> shared = load("ZSDK");
    return shared ? shared : load("ZSDK/IOS");
}

std::optional<BeaconAsset> FindBeaconAsset()
{
    if (Platform::IsAndroid())
        return LoadSettingsObject<BeaconAsset>(fmt::format("ZSDK/Android/{}/BeaconAsset", Tools::ChannelName()));
    return Platform::IsiOS() ? LoadSettingsObject<BeaconAsset>("ZSDK/IOS/BeaconAsset") : std::nullopt;
}

// True means there is nothing to complain about. A configured service raises the alert and gives
// false, so callers test first whether the service is on.
bool CheckUnconfigured(std::string_view service, bool configured)
{
    if (configured)
        ShowDeveloperAlert(fmt::format("配置了 {0} 的ID,但此版本没有开启 {0}", service));
    return !configured;
}

} // namespace

const AnalyzeAsset* AnalyzeAsset::GetConfig()
{
    // Looked up once, and a miss is remembered too, so the platform and channel must be settled
    // before the first call.
    static const std::optional<AnalyzeAsset> m_config = FindAnalyzeAsset();
    return m_config ? &*m_config : nullptr;
}

bool AnalyzeAsset::CheckUmeng(const AnalyzeAsset* config)
{
    return Platform::IsUmeng() || CheckUnconfigured("Umeng", config && !config->UmengAppKey.empty());
}

bool AnalyzeAsset::CheckGDTAction(const AnalyzeAsset* config)
{
    // One filled field is enough to count as configured. No platform switch is asked here, so any
    // such setting raises the alert.
    return CheckUnconfigured("GDTAction",
                             config && !(config->GDTActionAppID.empty() && config->GDTActionSecretKey.empty()));
}

bool AnalyzeAsset::CheckBDAction(const AnalyzeAsset* config)
{
    return CheckUnconfigured("BDAction", config && !(config->BDActionAppID.empty() && config->BDActionAppName.empty()));
}

BeaconAsset* BeaconAsset::GetConfig()
{
    static std::optional<BeaconAsset> m_config;
    // Unlike AnalyzeAsset, a miss is tried again on the next call. Once found, the object is
    // shared and not const, so a caller's change is seen by all later ones.
    if (!m_config)
        m_config = FindBeaconAsset();
    return m_config ? &*m_config : nullptr;
}

bool BeaconAsset::CheckBeacon(const BeaconAsset* config)
{
    return Platform::IsBeacon() || CheckUnconfigured("Beacon", config && !config->AppKey.empty());
}

} // namespace lk
