/*
 * Forwards calls to the Android utility plug-in through one helper, which checks the platform
 * before it touches the plug-in. Operations whose off-Android answer must differ from an empty
 * value test the platform themselves. The internal path is the only state kept between calls.
 */
#include "services/android/AndroidJavaClassMgr.h"

#include "core/Log.h"
#include "core/platform/BuildSetting.h"
#include "core/platform/Platform.h"
#include "services/Plugins.h"
#include "services/android/AppUtils.h"

#include <functional>

namespace lk {

namespace {

// Off Android the answer is empty: nothing, "" or false.
template <class Result, class... Args>
Result Call(Result (AppUtils::*method)(Args...), Args... args)
{
    // The plug-in is fetched only on the Android branch, so other platforms need none registered.
    // Result() also works for void, which lets one template serve both queries and commands. Args
    // are deduced from the method and from the values passed, so the two must match exactly: a
    // std::string for a string_view parameter does not compile.
    return Platform::IsRuntimeAndroid() ? std::invoke(method, Plugins::Get<AppUtils>(), args...) : Result();
}

} // namespace

AppUtils* AndroidJavaClassMgr::GetCurrentActivity() const
{
    return Platform::IsRuntimeAndroid() ? &Plugins::Get<AppUtils>() : nullptr;
}

std::string AndroidJavaClassMgr::GetPackageName()
{
    return Call(&AppUtils::packageName);
}

std::string AndroidJavaClassMgr::GetAppVer()
{
    return Call(&AppUtils::appVer);
}

std::string AndroidJavaClassMgr::GetAppVersionCode()
{
    // The platform is tested here as well because the helper's off-Android answer would be 0,
    // which would turn into the text "0" instead of an empty one.
    return Platform::IsRuntimeAndroid() ? std::to_string(Call(&AppUtils::versionCode)) : "";
}

bool AndroidJavaClassMgr::IsDev() const
{
    // Reads the build setting and not the plug-in, so the answer holds on every platform.
    return BuildSetting::IsDB();
}

void AndroidJavaClassMgr::ShowLoading(std::string_view title, std::string_view message)
{
    Call(&AppUtils::showProgressDialog, title, message);
}

void AndroidJavaClassMgr::HideLoading()
{
    Call(&AppUtils::hideProgressDialog);
}

void AndroidJavaClassMgr::ShowAlert(std::string_view title, std::string_view message, std::string_view buttonOne,
                                    std::string_view buttonTwo)
{
    Call(&AppUtils::ShowAlert, title, message, buttonOne, buttonTwo);
}

void AndroidJavaClassMgr::ShowPrivacy(std::string_view title, std::string_view content, std::string_view protocol,
                                      std::string_view button)
{
    Call(&AppUtils::ShowPrivacyDialog, title, content, protocol, button);
}

void AndroidJavaClassMgr::ShowPrivacyWeb(std::string_view url)
{
    Call(&AppUtils::ShowWeb, url);
}

bool AndroidJavaClassMgr::IsMessageNotificationServiceOpen()
{
    // Off Android this answers true, where the plain helper would say false and make notifications
    // look switched off.
    return !Platform::IsRuntimeAndroid() || Call(&AppUtils::IsNotificationOpen);
}

void AndroidJavaClassMgr::OpenNotification()
{
    Call(&AppUtils::OpenNotificationSetting);
}

void AndroidJavaClassMgr::RequestPermissions(std::string_view permissions)
{
    Call(&AppUtils::requestPermissions, permissions);
}

std::string AndroidJavaClassMgr::GetPermisions()
{
    return Call(&AppUtils::getPermisions);
}

std::string AndroidJavaClassMgr::GetUUID()
{
    return Call(&AppUtils::GetUUID);
}

std::string AndroidJavaClassMgr::GetIMEI()
{
    return Call(&AppUtils::getIMEI);
}

std::string AndroidJavaClassMgr::GetAndroidID()
{
    // An exception from the plug-in ends here as a log line and an empty id, so callers such as
    // TalkingDataGA::GetDeviceId need no handler of their own.
    try {
        return Call(&AppUtils::getAndroidID);
    } catch (const std::exception& error) {
        Log::i("GetAndroidID", error.what());
        return {};
    }
}

std::string AndroidJavaClassMgr::GetInternalPath()
{
    // Only a non-empty path is kept; after an empty answer the next call asks again.
    if (_internalPath.empty())
        _internalPath = Call(&AppUtils::GetInternalPath);
    return _internalPath;
}

std::string AndroidJavaClassMgr::GetFreeSpace()
{
    // Off Android the base class answers, since an empty text would hide the free space it can
    // report.
    return Platform::IsRuntimeAndroid() ? Call(&AppUtils::getInternalFreeSpace) : NativeBridge::GetFreeSpace();
}

bool AndroidJavaClassMgr::isAppInstalled(std::string_view package)
{
    // An empty package name counts as not installed and never reaches the plug-in.
    return !package.empty() && Call(&AppUtils::isAppInstalled, package);
}

void AndroidJavaClassMgr::CopyTextToClipboard(std::string_view text)
{
    Call(&AppUtils::CopyTextToClipboard, text);
}

void AndroidJavaClassMgr::InitSelfCrash()
{
    Call(&AppUtils::InitSelfCrash);
}

void AndroidJavaClassMgr::TestCrash()
{
    Call(&AppUtils::TestCrash);
}

void AndroidJavaClassMgr::ExitGame()
{
    Call(&AppUtils::exitGame);
}

void AndroidJavaClassMgr::ReStart()
{
    Call(&AppUtils::reStart);
}

} // namespace lk
