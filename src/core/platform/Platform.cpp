#include "core/platform/Platform.h"

#include "core/Tools.h"
#include "engine/base/Logging.h"
#include "engine/system/Device.h"

namespace lk::Platform {

namespace {

PlatformEnum platformEnum = PlatformEnum::QMB;

} // namespace

bool IsAndroid()
{
    return IsRuntimeAndroid();
}

bool IsiOS()
{
    return Device::Platform() == RuntimePlatform::IPhonePlayer;
}

bool IsWebGL()
{
    return Device::Platform() == RuntimePlatform::WebGLPlayer;
}

bool IsRuntimeAndroid()
{
    return Device::Platform() == RuntimePlatform::Android;
}

bool IsGooglePlay()
{
    return Tools::Channel() == ChannelID::GooglePlay;
}

bool IsDebug()
{
    return Tools::IsDev();
}

PlatformEnum GetPlatformEnum()
{
    return platformEnum;
}

void SetPlatformEnum(PlatformEnum platform)
{
    platformEnum = platform;
    LogInfo("==设置PlatformEnum:{0}", EnumName(platform));
}

} // namespace lk::Platform
