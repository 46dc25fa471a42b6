#pragma once

#include "engine/scene/Component.h"

namespace lk {

class Font;

// The facade of the SDK layer, on the node "Z_SDK": starts the services, counts play time, passes on the Back key
// and receives the messages that the native side sends to that node by name.
class ZSDK : public Component {
public:
    using UnZipCallback = Callback<bool, const std::string&>;

    static constexpr int kFrameRate = 60;

    static void Describe(Class<ZSDK>& c);

    // Made, or adopted from the scene, at the first use. None once the game is shutting down.
    static Ref<ZSDK> Instance();

    static std::string ChannelName();
    static bool IsHardCore();
    // The device's language as the SDKs number it, which is not as LanguageMgr does.
    static int GetNowLanguage();
    static bool CheckSupportASTC() { return true; }

    // Only the first call counts.
    void Init();

    static void ShowWeb(const std::string& url);
    static void ShowWebView(const std::string& url);
    // Tells the ad layer. The game does not quit.
    static void ExitGame();
    static void CheckAndShowNetworkError();
    void UnZip(const std::string& zipPath, const std::string& targetFolder, UnZipCallback done);

    // Native messages
    void AlertCallBack(const std::string& buttonId) const;
    void PrivacyCall(const std::string&) const;
    void IdafCallBack(const std::string& advertisingId) const;
    void UnZipCallBack(const std::string& result) const;

    bool IsSdkInit = false;
    bool StartNetWorkCheck = false;
    std::shared_ptr<Font> font;
    Callback<const std::string&> OnAlertCallBack;
    Action OnPrivacyCall;
    UnZipCallback OnUnZipCallBack;

private:
    void Start() override;
    void Update() override;

    Routine WatchNetwork();
    Routine WaitForFont();
    Routine CountPlayTime();

    std::chrono::seconds interval{5};
    bool alertIsShow = false;
};

} // namespace lk
