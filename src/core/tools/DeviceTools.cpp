/*
 * Answers questions about the device and the installed app, mostly by passing them to the native
 * bridge or to a hook in CoreHooks. Versions and permissions are asked for once and then kept. The
 * device id is the one value stored here: it lives in Preferences and in files, and GetDeviceID()
 * brings these copies into line.
 */
#include "core/CoreHooks.h"
#include "core/Log.h"
#include "core/Tools.h"
#include "core/crypto/Crypto.h"
#include "core/extensions/TextExtensions.h"
#include "core/platform/NativeBridge.h"
#include "core/storage/FileUtil.h"
#include "core/storage/UserData.h"
#include "engine/base/Logging.h"
#include "engine/system/Device.h"
#include "engine/system/Preferences.h"

namespace lk::Tools {

namespace {

constexpr std::string_view kDeviceKey = "zentor_device";
constexpr std::string_view kDeviceFile = "device";

// Not from the game's random source: two devices given the same seed must still differ.
std::string NewDeviceID()
{
    std::string letters = Crypto::RandomBytes(24);
    // Each byte becomes a letter: 200 % 26 is 18, which gives 's'. The cast to unsigned char keeps
    // the remainder from going negative where char is signed.
    for (char& letter : letters)
        letter = static_cast<char>('a' + static_cast<unsigned char>(letter) % 26);
    return md5(letters);
}

} // namespace

std::string GetAppVersion()
{
    static const std::string appVersion = CoreHooks::Bridge().GetAppVer();
    return appVersion;
}

std::string GetAppVersionCode()
{
    static const std::string appVersionCode = CoreHooks::Bridge().GetAppVersionCode();
    return appVersionCode;
}

// The first answer is kept for the whole run and logged once; later calls don't ask the bridge
// again.
std::string GetPermisions()
{
    static std::optional<std::string> permisions;
    if (!permisions) {
        permisions = CoreHooks::Bridge().GetPermisions();
        Log::i("GetPermisions", *permisions);
    }
    return *permisions;
}

void RequestPermissions(std::string_view permissions)
{
    if (!permissions.empty())
        CoreHooks::Bridge().RequestPermissions(permissions);
}

bool IsNotificationOpen()
{
    return CoreHooks::Bridge().IsMessageNotificationServiceOpen();
}

void OpenNotificationSetting()
{
    CoreHooks::Bridge().OpenNotification();
}

void ShowNativeAlert(std::string_view title, std::string_view message, std::string_view buttonOne,
                     std::string_view buttonTwo, Action actionOne, Action actionTwo)
{
    // The handler is registered before the alert is shown, so that it is in place when a button is
    // pressed. An id other than "1" or "2" runs neither action.
    if (const auto& setAlertCallBack = CoreHooks::Get().setAlertCallBack) {
        setAlertCallBack([actionOne, actionTwo](std::string_view buttonId) {
            if (buttonId == "1")
                actionOne();
            else if (buttonId == "2")
                actionTwo();
        });
    }
    CoreHooks::Bridge().ShowAlert(title, message, buttonOne, buttonTwo);
}

void CopyToClipboard(std::string_view text)
{
    CoreHooks::Bridge().CopyTextToClipboard(text);
}

std::string GetIdfa()
{
    return CoreHooks::Bridge().GetUUID();
}

std::string GetTkID()
{
    const auto& deviceId = CoreHooks::Get().analyticsDeviceId;
    // With no hook set, md5() gets an empty text, so it logs a warning and the result is empty.
    return md5(deviceId ? deviceId() : "");
}

// Preferences hold the id that counts, and the files confirm it. With "x" in Preferences and no
// file, "x" stays and the files are written. With "x" in Preferences and "y" in a file, or with
// nothing in Preferences, a new id replaces them all.
std::string GetDeviceID()
{
    const std::filesystem::path internalFolder = CoreHooks::Bridge().GetInternalPath();
    std::string stored = FileUtil::ReadFile(kDeviceFile);
    // The internal copy is read only if the first file gives nothing, so the first one wins when
    // the two differ.
    if (stored.empty() && !internalFolder.empty())
        stored = FileUtil::ReadFileByPath(internalFolder / kDeviceFile);

    std::string id = Preferences::GetString(kDeviceKey);
    if (id.empty() || (!stored.empty() && stored != id)) {
        id = NewDeviceID();
        Preferences::SetString(kDeviceKey, id);
    }
    // Also true when the id is old but no file was found, which restores lost copies. When
    // everything matches, nothing is written.
    if (stored != id) {
        FileUtil::WriteFile(kDeviceFile, id);
        if (!internalFolder.empty())
            FileUtil::WriteFileByPath(internalFolder / kDeviceFile, id);
    }
    return id;
}

int GetDiskFreeSpace()
{
    return EngineExtensions::ToInt(CoreHooks::Bridge().GetFreeSpace());
}

bool isAppInstalled(std::string_view package)
{
    const bool installed = CoreHooks::Bridge().isAppInstalled(package);
    LogInfo("{}{}", installed ? "安装了" : "未安装", package);
    return installed;
}

void InitSelfCrash()
{
    CoreHooks::Bridge().InitSelfCrash();
}

void TestCrash()
{
    CoreHooks::Bridge().TestCrash();
}

void ExitGame()
{
    CoreHooks::Bridge().ExitGame();
}

void ReStart()
{
    CoreHooks::Bridge().ReStart();
}

int GameTotalTime()
{
    return UserData::GetData()->gameTotalTime;
}

bool IsChinese()
{
    using enum SystemLanguage;
    const SystemLanguage language = Device::Language();
    return language == Chinese || language == ChineseSimplified || language == ChineseTraditional;
}

// A platform outside these cases is logged and gives nullopt, so the caller must check before
// using the name.
std::optional<std::string> GetPlatformName()
{
    switch (Device::Platform()) {
    case RuntimePlatform::Android:
        return "Android";
    case RuntimePlatform::IPhonePlayer:
        return "IOS";
    case RuntimePlatform::WindowsPlayer:
        return "Windows";
    case RuntimePlatform::OSXPlayer:
        return "OSX";
    case RuntimePlatform::WebGLPlayer:
        return "WebGL";
    default:
        LogError("{} 不在打包范围内", EnumName(Device::Platform()));
        return std::nullopt;
    }
}

void OppoLeisureSubject()
{
    try {
        // The hook is optional. An exception derived from std::exception is logged and goes no
        // further, so the caller carries on.
        if (const auto& jump = CoreHooks::Get().jumpLeisureSubject)
            jump();
    } catch (const std::exception& error) {
        LogError("jumpLeisureSubject Exception msg:{}", error.what());
    }
}

} // namespace lk::Tools
