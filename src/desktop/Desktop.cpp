/*
 * Fills the plug-in slots and the link hook that are still empty, then searches the settings for a
 * host to decide whether the device reads as offline.
 */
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

// The slot is a reference into Plugins, so the assignment registers the body; one that is already
// there stays.
template <class Interface, class Body>
void Install()
{
    if (auto& slot = Plugins::Slot<Interface>(); !slot)
        slot = std::make_shared<Body>();
}

// Descends through arrays and objects and tests the strings in them. Keys, numbers, booleans and
// null do not count.
bool HoldsText(const Json& value, bool (*isWanted)(std::string_view))
{
    if (value.is_string())
        return isWanted(value.get<std::string>());
    return value.is_structured()
           && std::any_of(value.begin(), value.end(), [=](const Json& each) { return HoldsText(each, isWanted); });
}

bool IsAnyHostSet()
{
    // Pages for the browser are not the game's own traffic.
    Json settings = Settings::GetJson("");
    // In a merge patch null removes a member: links goes as a whole, while build loses just its
    // two page addresses.
    settings.merge_patch(Json::parse(R"({"links": null, "build": {"privacyUrl": null, "termsUrl": null}})"));
    // The time sources are bare host names.
    return HoldsText(settings, Links::IsWeb)
           || HoldsText(Settings::GetJson("time"), [](std::string_view host) { return !host.empty(); });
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
