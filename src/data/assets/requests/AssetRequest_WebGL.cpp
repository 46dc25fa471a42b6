#include "data/assets/requests/AssetRequest_WebGL.h"

#include "core/crypto/Crypto.h"
#include "core/storage/FileUtil.h"
#include "data/assets/Asset.h"
#include "data/assets/AssetUtility.h"
#include "engine/system/Device.h"

namespace lk {

std::filesystem::path AssetRequest_WebGL::CachedFile() const
{
    const std::string version = Crypto::ToHex(Crypto::Digest("MD5", m_Md5.empty() ? m_RealName : m_Md5));
    return Device::DataFolder() / "bundle-cache" / m_AbName / version;
}

std::optional<std::filesystem::path> AssetRequest_WebGL::LocalFile() const
{
    if (AssetConfig::requestType == AssetRequestEnum::Webgl_weixin)
        return AssetUtility::GetAbPath(m_RealName);
    if (AssetConfig::cdnUrl_AppRemote.empty())
        return Device::StreamingAssetsPath() / "WebGL" / m_RealName;
    std::error_code error;
    return exists(CachedFile(), error) ? std::optional(CachedFile()) : std::nullopt;
}

void AssetRequest_WebGL::LoadAB()
{
    if (!HasPlainNames())
        return Fail("that is no file name");

    Begin("AssetRequest_WebGL->开始加载AB->:" + m_AbName);
    if (const auto file = LocalFile()) {
        Asset::OnShowResLoad(m_IsShowLoad);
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
