#pragma once

#include <string>
#include <string_view>

namespace lk {

// The bridge to the native side of iOS. On any other phone each call has a fixed answer.
class DeviceInfo_IOS {
public:
    using Words = std::string_view;

    static void showLoading(Words /*title*/, Words /*message*/) {}
    static void hideLoading() {}
    static void ShowPrivacy(Words /*title*/, Words /*content*/, Words /*protocol*/, Words /*button*/) {}
    static void ShowPrivacyWeb(Words /*url*/) {}
    static bool IsMessageNotificationServiceOpen() { return true; }
    static void OpenNotification() {}
    static std::string GetBundleVersion_IOS() { return {}; }
    static std::string GetAppInfo() { return {}; }
    static void Z_ShowAlert(Words /*title*/, Words /*message*/, Words /*buttonOne*/, Words /*buttonTwo*/) {}
    static void Z_UnZip(Words /*path*/, Words /*targetFolder*/) {}
    static std::string Z_GetIdfa() { return "00000000-0000-0000-00"; }
    static void Z_CopyTextToClipboard(Words /*text*/) {}
    static bool z_IsDev() { return true; }
    static void z_CallCrash() {}
    static void z_exit() {}
    static void z_Rater() {}
};

} // namespace lk
