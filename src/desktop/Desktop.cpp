#include "desktop/Desktop.h"

#include "core/storage/JsonUtil.h"
#include "desktop/ads/LocalAds.h"
#include "desktop/device/ArchiveFolder.h"
#include "desktop/device/DesktopAppUtils.h"
#include "desktop/device/Links.h"
#include "desktop/reports/LocalAnalytics.h"
#include "desktop/reports/LocalCrashReports.h"
#include "engine/system/Device.h"
#include "engine/system/Settings.h"
#include "services/Plugins.h"

namespace lk {

namespace {

template <class Interface, class Body>
void Install()
{
    if (auto& slot = Plugins::Slot<Interface>(); !slot)
        slot = std::make_shared<Body>();
}

bool HoldsUrl(const Json& value)
{
    if (value.is_string())
        return Links::IsWeb(value.get<std::string>());
    return value.is_structured() && std::any_of(value.begin(), value.end(), HoldsUrl);
}

bool IsAnyHostSet()
{
    // Pages for the browser are not the game's own traffic.
    Json settings = Settings::GetJson("");
    settings.merge_patch(Json::parse(R"({"links": null, "build": {"privacyUrl": null, "termsUrl": null}})"));
    return HoldsUrl(settings) || !Settings::GetStrings("time.ntpUrl_en").empty()
           || !Settings::GetStrings("time.ntpUrl_cn").empty();
}

} // namespace

void InstallDesktop()
{
    Install<AppUtils, DesktopAppUtils>();
    Install<UserFile, ArchiveFolder>();
    Install<MediationSdk, LocalAds>();
    Install<AnalyticsSdk, LocalAnalytics>();
    Install<CrashReportSdk, LocalCrashReports>();

    if (!Device::Hooks().openUrl)
        Device::Hooks().openUrl = Links::Open;
    if (!IsAnyHostSet())
        Device::SetReachability(NetworkReachability::NotReachable);
}

} // namespace lk
