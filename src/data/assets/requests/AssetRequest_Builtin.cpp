#include "data/assets/requests/AssetRequest_Builtin.h"

#include "core/platform/BuildSetting.h"
#include "data/assets/AssetUtility.h"
#include "engine/base/Logging.h"
#include "engine/system/Device.h"

namespace lk {

Routine AssetRequest_Builtin::LoadGoogleAppBundlePack()
{
    constexpr std::string_view kPackName = "pack";
    const std::filesystem::path pack = Device::StreamingAssetsPath() / kPackName;
    std::error_code error;
    if (!BuildSetting::IsAppBundle()) {
        LogInfo("====is not aab");
    } else if (std::filesystem::is_directory(pack, error)) {
        LogWarning("====Pack 资源加载成功");
        playAssetPackRequest = pack;
    } else {
        LogError("==Couldn't load google bundle {} : {}", kPackName, error ? error.message() : "not a folder");
    }
    co_await NextFrame{};
}

void AssetRequest_Builtin::LoadAB()
{
    Begin("AssetRequest_Builtin->开始加载AB:" + realName);
    if (!HasPlainNames())
        Fail("that is no file name");
    else if (!BuildSetting::IsAppBundle())
        LoadFile(AssetUtility::GetAbPath(realName));
    else if (playAssetPackRequest)
        LoadFile(*playAssetPackRequest / realName);
    else
        Fail("the asset pack is missing");
}

} // namespace lk
