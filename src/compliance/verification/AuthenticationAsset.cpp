#include "compliance/verification/AuthenticationAsset.h"

#include "core/Log.h"
#include "engine/system/Settings.h"
#include "services/SettingsObject.h"

namespace lk {

static void from_json(const Json& json, AuthenticationAsset& asset)
{
    JsonUtil::Read(json, "netCfg", asset.netCfg);
    JsonUtil::Read(json, "isTest", asset.isTest);
    asset.appID = Settings::GetString("verification.appID");
    asset.secretKey = Settings::GetString("verification.secretKey");
    asset.bizId = Settings::GetString("verification.bizId");
    asset.appID_test = Settings::GetString("verification.test.appID");
    asset.secretKey_test = Settings::GetString("verification.test.secretKey");
    asset.bizId_test = Settings::GetString("verification.test.bizId");
}

AuthenticationAsset* AuthenticationAsset::GetConfig()
{
    static std::optional<AuthenticationAsset> m_config;
    if (!m_config)
        m_config = LoadSettingsObject<AuthenticationAsset>("AuthenticationAsset");
    if (!m_config)
        Log::w("未发现实名认证配置文件");
    return m_config ? &*m_config : nullptr;
}

} // namespace lk
