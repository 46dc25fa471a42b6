/*
 * Starts the reporting services in a fixed sequence, each from the channel's configuration, and
 * reaches the SDKs through plug-in slots that may be empty. A service without an id or an SDK is
 * skipped, so start-up goes on without it.
 */
#include "services/analytics/AnalyzeInit.h"

#include "core/Log.h"
#include "core/Tools.h"
#include "data/DataHooks.h"
#include "services/Plugins.h"
#include "services/analytics/AnalyticsSdk.h"
#include "services/analytics/AnalyzeAsset.h"

#include <fmt/format.h>

namespace lk {

namespace {

void WarnSkipped(std::string_view asset, std::string_view service)
{
    Log::w(fmt::format("渠道 [{}] ==={} 中未发现 {} 未配置跳过加载", Tools::ChannelName(), asset, service));
}

} // namespace

void AnalyzeInit::Init()
{
    if (DataHooks::Get().isAuth() || Tools::IsGooglePlayOrIOS())
        TalkingDataInit::Init();
    UmengInit::Init();
    BeaconAction::Init();

    const AnalyzeAsset* config = AnalyzeAsset::GetConfig();
    // Crash reporting needs the asset, so a channel without one ends here; the three services
    // above look up their own configuration.
    if (!config)
        return;
    if (Tools::IsDev())
        Log::w("=== Dev模式不初始化Bugly   BuglyAppID:" + config->BuglyAppID);
    else if (const auto& sdk = Plugins::Slot<CrashReportSdk>())
        sdk->Start(config->BuglyAppID);
}

void TalkingDataInit::Init()
{
    static bool isInit = false;
    // The flag is set before the configuration is checked, so a first call that finds no app id
    // also counts, and later calls return without another warning.
    if (std::exchange(isInit, true))
        return;

    const AnalyzeAsset* config = AnalyzeAsset::GetConfig();
    if (!config || config->TalkingDataAppId.empty())
        return WarnSkipped("AnalyzeAsset", "TalkingData");

    // An empty channel in the asset falls back to the build's channel name.
    const std::string channel = config->TalkingDataChannel.empty() ? Tools::ChannelName() : config->TalkingDataChannel;
    Log::i("TalkingData", fmt::format("app id {}, channel {}", config->TalkingDataAppId, channel));
    if (const auto& sdk = Plugins::Slot<AnalyticsSdk>())
        sdk->OnStart(config->TalkingDataAppId, channel, "");
}

void UmengInit::Init()
{
    if (const AnalyzeAsset* config = AnalyzeAsset::GetConfig(); AnalyzeAsset::CheckUmeng(config) && config)
        WarnSkipped("AnalyzeAsset", "Umeng");
}

void BeaconAction::Init()
{
    if (BeaconAsset* config = BeaconAsset::GetConfig(); BeaconAsset::CheckBeacon(config) && config) {
        // The version comes from the running app and overwrites whatever the asset held.
        config->Version = Tools::GetAppVersion();
        WarnSkipped("BeaconAsset", "Beacon");
    }
}

} // namespace lk
