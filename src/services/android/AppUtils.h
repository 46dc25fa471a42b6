#pragma once

#include <string>
#include <string_view>

namespace lk {

// The utility plug-in "com.zentor.sdk.AppUtils". It acts on the running activity, so no call has to pass one.
class AppUtils {
public:
    virtual ~AppUtils() = default;

    virtual std::string packageName() = 0;
    virtual std::string appVer() = 0;
    virtual int versionCode() = 0;

    // Modal. Showing again replaces the texts; hiding a hidden dialog does nothing.
    virtual void showProgressDialog(std::string_view title, std::string_view message) = 0;
    virtual void hideProgressDialog() = 0;
    // The pressed button comes back as the native message "AlertCallBack" with "1" or "2".
    virtual void ShowAlert(std::string_view title, std::string_view message, std::string_view buttonOne,
                           std::string_view buttonTwo) = 0;
    virtual void ShowPrivacyDialog(std::string_view title, std::string_view content, std::string_view protocol,
                                   std::string_view button) = 0;
    virtual void ShowWeb(std::string_view url) = 0;

    virtual bool IsNotificationOpen() = 0;
    virtual void OpenNotificationSetting() = 0;
    virtual void requestPermissions(std::string_view permissions) = 0;
    virtual std::string getPermisions() = 0;

    virtual std::string GetUUID() = 0;
    virtual std::string getIMEI() = 0;
    virtual std::string getAndroidID() = 0;
    virtual std::string GetInternalPath() = 0;
    virtual std::string getInternalFreeSpace() = 0; // in megabytes
    virtual bool isAppInstalled(std::string_view package) = 0;
    virtual void CopyTextToClipboard(std::string_view text) = 0;

    virtual void InitSelfCrash() = 0;
    virtual void TestCrash() = 0;
    virtual void exitGame() = 0;
    virtual void reStart() = 0;
};

} // namespace lk
