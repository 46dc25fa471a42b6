/*
 * Builds the JSON body of a credential request, with the action in plain text and the product tag,
 * time and path encrypted.
 */
#include "services/cloud/COSPostData.h"

#include "core/crypto/Crypto.h"
#include "core/storage/JsonUtil.h"
#include "engine/system/Settings.h"

#include <fmt/format.h>

namespace lk::COSPostData {

std::string GetBytes(std::int32_t time, std::string_view accessPath, std::string_view action)
{
    // With time 1700000000 and path "user" the text is the tag followed by ":1700000000:user". The
    // two colons mean that it is never empty.
    const std::string text = fmt::format("{}:{}:{}", Settings::GetString("cloud.productTag"), time, accessPath);
    const auto credential = AesEncrypt_ECB(text, Settings::GetString("cloud.credentialKey"));
    return Json{{"action", action}, {"credential", credential}}.dump();
}

std::optional<std::string> AesEncrypt_ECB(std::string_view text, std::string_view key)
{
    return Crypto::EncryptText(text, key, CipherMode::ECB);
}

std::optional<std::string> AesDecrypt_ECB(std::string_view text, std::string_view key)
{
    return Crypto::DecryptText(text, key, CipherMode::ECB);
}

} // namespace lk::COSPostData
