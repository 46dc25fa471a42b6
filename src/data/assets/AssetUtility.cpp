#include "data/assets/AssetUtility.h"

#include "data/assets/AssetConfig.h"
#include "engine/base/Clock.h"
#include "engine/system/Device.h"

namespace lk::AssetUtility {

std::string GetPlatformName()
{
    switch (Device::Platform()) {
    case RuntimePlatform::OSXPlayer:
        return "OSX";
    case RuntimePlatform::WindowsPlayer:
        return "Windows";
    case RuntimePlatform::IPhonePlayer:
        return "iOS";
    case RuntimePlatform::Android:
        return "Android";
    case RuntimePlatform::WebGLPlayer:
        return "WebGL";
    default:
        return {};
    }
}

std::filesystem::path GetAbPath(const std::string& fileName)
{
    const std::filesystem::path folder = Device::StreamingAssetsPath() / GetPlatformName();
    return fileName.empty() ? folder : folder / AssetConfig::GetAbConfig(fileName).RealName;
}

double NowTime()
{
    return static_cast<double>(std::chrono::round<std::chrono::milliseconds>(Clock::Wall().time_since_epoch()).count());
}

} // namespace lk::AssetUtility
