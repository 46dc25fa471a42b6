#pragma once

#include "core/dispatch/Singleton.h"
#include "core/platform/NativeBridge.h"

namespace lk {

class AppUtils;

// The one place that calls the utility plug-in. Off Android each operation does nothing or gives a fixed answer.
// Main thread only; an error in the plug-in reaches the caller.
class AndroidJavaClassMgr : public NativeBridge, public Singleton<AndroidJavaClassMgr> {
public:
    // The plug-in stands for the activity and the application that it runs in. Null off Android.
    AppUtils* GetCurrentActivity() const;
    AppUtils* GetCurApplication() const { return GetCurrentActivity(); }

    std::string GetPackageName() override;
    std::string GetPackageName2() { return GetPackageName(); }
    std::string GetAppVer() override;
    std::string GetAppVersionCode() override;
    bool IsDev() const;

    void ShowLoading(std::string_view title, std::string_view message);
    void HideLoading();
    void ShowAlert(std::string_view title, std::string_view message, std::string_view buttonOne,
                   std::string_view buttonTwo) override;
    void ShowPrivacy(std::string_view title, std::string_view content, std::string_view protocol,
                     std::string_view button);
    void ShowPrivacyWeb(std::string_view url);

    bool IsMessageNotificationServiceOpen() override;
    void OpenNotification() override;
    void RequestPermissions(std::string_view permissions) override;
    std::string GetPermisions() override;

    std::string GetUUID() override;
    std::string GetIMEI();
    std::string GetAndroidID(); // empty after an error
    std::string GetInternalPath() override;
    std::string GetFreeSpace() override;
    bool isAppInstalled(std::string_view package) override;
    void CopyTextToClipboard(std::string_view text) override;

    void InitSelfCrash() override;
    void TestCrash() override;
    void ExitGame() override;
    void ReStart() override;

private:
    std::string _internalPath;
};

} // namespace lk
