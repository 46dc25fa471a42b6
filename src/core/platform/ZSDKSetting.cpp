#include "core/platform/ZSDKSetting.h"

#include "core/storage/FileUtil.h"
#include "core/storage/JsonUtil.h"
#include "engine/base/Logging.h"
#include "engine/system/Device.h"
#include "engine/system/Settings.h"

namespace lk {

static void to_json(Json& json, const ZSDKSetting& setting)
{
    json = {
        {"channelName", setting.channelName},
        {"defineSymbols", setting.defineSymbols},
        {"iosChannelName", setting.iosChannelName},
        {"iosDefineSymbols", setting.iosDefineSymbols},
    };
}

namespace {

ZSDKSetting Read()
{
    ZSDKSetting setting;
    try {
        const Json json = Settings::GetJson("channel");
        JsonUtil::Read(json, "channelName", setting.channelName);
        JsonUtil::Read(json, "defineSymbols", setting.defineSymbols);
        JsonUtil::Read(json, "iosChannelName", setting.iosChannelName);
        JsonUtil::Read(json, "iosDefineSymbols", setting.iosDefineSymbols);
    } catch (const Json::exception&) {
        LogWarning("----------Resources/ZSDK/ZSDKSetting.json 配置文件错误!----------");
        setting = {};
    }
    if (setting.channelName.empty())
        setting.channelName = "GooglePlay";
    return setting;
}

ZSDKSetting& Kept(bool reLoad = false)
{
    static std::optional<ZSDKSetting> setting;
    if (!setting || reLoad)
        setting = Read();
    return *setting;
}

void SaveInProject()
{
    FileUtil::WriteFileInProject("Assets/Project/Resources/ZSDK/ZSDKSetting.json", JsonUtil::ToJson(Kept(), true));
    FileUtil::DeleteFileByPath(Device::StreamingAssetsPath() / "Resources/ZSDK/ZSDKSetting.json");
}

} // namespace

const ZSDKSetting& ZSDKSetting::Create(bool reLoad)
{
    return Kept(reLoad);
}

void ZSDKSetting::Save(std::string channelName)
{
    Kept().channelName = std::move(channelName);
    SaveInProject();
}

void ZSDKSetting::SaveDefineSymbols(std::string symbols)
{
    Kept().defineSymbols = std::move(symbols);
    SaveInProject();
}

} // namespace lk
