#include "data/assets/requests/AssetRequest_AppRemote.h"

#include "core/storage/FileUtil.h"
#include "data/FileNames.h"
#include "data/assets/AssetUtility.h"
#include "engine/base/Logging.h"
#include "engine/system/Device.h"
#include "engine/system/Preferences.h"

namespace lk {
namespace {

std::filesystem::path CachedFile(const std::string& abName)
{
    return Device::PersistentDataPath() / "abRes" / abName;
}

std::string Md5Key(const std::string& abName)
{
    return "md5_" + abName;
}

} // namespace

void AssetRequest_AppRemote::DeleteCache(const std::string& abName)
{
    if (!IsPlainFileName(abName))
        return;
    FileUtil::DeleteFileByPath(CachedFile(abName));
    Preferences::DeleteKey(Md5Key(abName));
}

void AssetRequest_AppRemote::LoadAB()
{
    if (!HasPlainNames())
        return Fail("that is no file name");

    const bool isCurrent = md5.empty() || Preferences::GetString(Md5Key(m_AbName)) == md5;
    const std::filesystem::path cached = CachedFile(m_AbName);
    const std::filesystem::path packaged = AssetUtility::GetAbPath(m_AbName);
    std::error_code error;
    if (isCurrent && exists(cached, error)) {
        Begin("AssetRequest_AppRemote->开始加载缓存AB:" + cached.string());
        LoadFile(cached);
    } else if (isCurrent && exists(packaged, error)) {
        Begin("AssetRequest_AppRemote->开始加载内部AB:" + packaged.string());
        LoadFile(packaged);
    } else {
        Begin("AssetRequest_AppRemote->开始加载远端AB:" + realName);
        Download();
    }
}

void AssetRequest_AppRemote::Cache(std::string_view bytes)
{
    const std::filesystem::path file = CachedFile(m_AbName);
    if (!FileUtil::WriteFileToByte(file, bytes))
        return;
    LogInfo("资源保存成功!{}", file.string());
    Preferences::SetString(Md5Key(m_AbName), md5);
}

} // namespace lk
