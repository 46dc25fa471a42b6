/*
 * Chooses where a web bundle comes from: a local file goes straight to LoadFile, anything else to
 * the inherited Download, which hands the fetched bytes back through Cache. CachedFile names the
 * entry for both the lookup and the write, so the two always agree.
 */
#include "data/assets/requests/AssetRequest_WebGL.h"

#include "core/crypto/Crypto.h"
#include "core/storage/FileUtil.h"
#include "data/assets/Asset.h"
#include "data/assets/AssetUtility.h"
#include "engine/system/Device.h"

namespace lk {

std::filesystem::path AssetRequest_WebGL::CachedFile() const
{
    // A new md5 gives a new path, so a copy cached under the old one is no longer found.
    const std::string version = Crypto::ToHex(Crypto::Digest("MD5", md5.empty() ? realName : md5));
    return Device::DataFolder() / "bundle-cache" / m_AbName / version;
}

std::optional<std::filesystem::path> AssetRequest_WebGL::LocalFile() const
{
    if (AssetConfig::requestType == AssetRequestEnum::Webgl_weixin)
        return AssetUtility::GetAbPath(realName);
    if (AssetConfig::cdnUrl_AppRemote.empty())
        return Device::StreamingAssetsPath() / "WebGL" / realName;
    std::error_code error;
    // The error_code overload does not throw; a failed check counts as absent and leads to a
    // download.
    return exists(CachedFile(), error) ? std::optional(CachedFile()) : std::nullopt;
}

void AssetRequest_WebGL::LoadAB()
{
    if (!HasPlainNames())
        return Fail("that is no file name");

    Begin("AssetRequest_WebGL->开始加载AB->:" + m_AbName);
    if (const auto file = LocalFile()) {
        Asset::OnShowResLoad(isShowLoad);
        LoadFile(*file);
    } else {
        Download();
    }
}

void AssetRequest_WebGL::Cache(std::string_view bytes)
{
    FileUtil::WriteFileToByte(CachedFile(), bytes);
}

} // namespace lk
