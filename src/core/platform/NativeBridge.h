#pragma once

#include <string>
#include <string_view>

namespace lk {

// What Tools asks of the phone. The Android bridge derives from it; these bodies are the answers without one.
class NativeBridge {
public:
    virtual ~NativeBridge() = default;

    virtual std::string GetPackageName() { return {}; }
    virtual std::string GetAppVer() { return {}; }
    virtual std::string GetAppVersionCode() { return {}; }
    virtual std::string GetUUID() { return {}; }
    virtual std::string GetInternalPath() { return {}; }
    virtual std::string GetFreeSpace() { return "100"; }
    virtual std::string GetPermisions() { return {}; }
    virtual void RequestPermissions(std::string_view /*permissions*/) {}
    virtual bool IsMessageNotificationServiceOpen() { return true; }
    virtual void OpenNotification() {}
    virtual void ShowAlert(std::string_view /*title*/, std::string_view /*message*/, std::string_view /*buttonOne*/,
                           std::string_view /*buttonTwo*/)
    {
    }
    virtual void CopyTextToClipboard(std::string_view /*text*/) {}
    virtual bool isAppInstalled(std::string_view /*package*/) { return false; }
    virtual void InitSelfCrash() {}
    virtual void TestCrash() {}
    virtual void ExitGame() {}
    virtual void ReStart() {}
};

} // namespace lk
