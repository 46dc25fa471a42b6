#pragma once

#include "engine/base/Ref.h"
#include "services/android/AppUtils.h"

namespace lk {

class SystemDialog;

// The utility plug-in on a desktop, which has no permissions to grant, no notification settings and no other apps.
class DesktopAppUtils : public AppUtils {
public:
    std::string packageName() override;
    std::string appVer() override;
    int versionCode() override;

    void showProgressDialog(std::string_view title, std::string_view message) override;
    void hideProgressDialog() override;
    void ShowAlert(std::string_view title, std::string_view message, std::string_view buttonOne,
                   std::string_view buttonTwo) override;
    void ShowPrivacyDialog(std::string_view title, std::string_view content, std::string_view protocol,
                           std::string_view button) override;
    void ShowWeb(std::string_view url) override;

    bool IsNotificationOpen() override { return true; }
    void OpenNotificationSetting() override {}
    void requestPermissions(std::string_view) override {}
    std::string getPermisions() override { return {}; }

    std::string GetUUID() override;
    std::string getIMEI() override { return {}; }
    std::string getAndroidID() override;
    std::string GetInternalPath() override;
    std::string getInternalFreeSpace() override;
    bool isAppInstalled(std::string_view) override { return false; }
    void CopyTextToClipboard(std::string_view text) override;

    void InitSelfCrash() override;
    void TestCrash() override;
    // Both end the game in good order, after this frame.
    void exitGame() override;
    void reStart() override;

private:
    Ref<SystemDialog> m_Loading;
    Ref<SystemDialog> m_Alert;
};

} // namespace lk
