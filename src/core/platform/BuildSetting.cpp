#include "core/platform/BuildSetting.h"

#include "core/storage/FileUtil.h"
#include "core/storage/JsonUtil.h"
#include "engine/base/Logging.h"
#include "engine/system/Device.h"
#include "engine/system/Settings.h"

namespace lk {

static void to_json(Json& json, const BuildSetting& setting)
{
    json = {
        {"db", setting.db},
        {"isAppBundle", setting.isAppBundle},
        {"customArgs", setting.customArgs},
        {"privacyUrl", setting.privacyUrl},
        {"termsUrl", setting.termsUrl},
    };
}

namespace {

constexpr int kDeveloperBuild = 500;

BuildSetting Read()
{
    return {
        .db = Settings::GetInt("build.db"),
        .isAppBundle = Settings::GetBool("build.isAppBundle"),
        .customArgs = Settings::GetString("build.customArgs"),
        .privacyUrl = Settings::GetString("build.privacyUrl"),
        .termsUrl = Settings::GetString("build.termsUrl"),
    };
}

BuildSetting& Kept()
{
    static BuildSetting setting = Read();
    return setting;
}

template <class T>
void Change(T BuildSetting::* member, T value)
{
    Kept().*member = std::move(value);
    BuildSetting::Save();
}

} // namespace

const BuildSetting& BuildSetting::Setting()
{
    return Kept();
}

void BuildSetting::ReLoad()
{
    Kept() = Read();
}

bool BuildSetting::IsDB()
{
    return Setting().db == kDeveloperBuild;
}

void BuildSetting::SetIsDB(bool isDeveloperBuild)
{
    Change(&BuildSetting::db, isDeveloperBuild ? kDeveloperBuild : 0);
}

void BuildSetting::SetIsAppBundle(bool isAppBundle)
{
    Change(&BuildSetting::isAppBundle, isAppBundle);
}

void BuildSetting::SetCustomArgs(std::string customArgs)
{
    Change(&BuildSetting::customArgs, std::move(customArgs));
}

void BuildSetting::SetPrivacyUrl(std::string url)
{
    Change(&BuildSetting::privacyUrl, std::move(url));
}

void BuildSetting::SetTermsUrl(std::string url)
{
    Change(&BuildSetting::termsUrl, std::move(url));
}

void BuildSetting::Save()
{
    const std::string json = JsonUtil::ToJson(Setting());
    FileUtil::WriteFileInProject("/Assets/Project/Resources/BuildSet.txt", json);
    FileUtil::DeleteFileByPath(Device::StreamingAssetsPath() / "Resources/BuildSet.txt");
    LogInfo("==BuildSetting {}", json);
}

} // namespace lk
