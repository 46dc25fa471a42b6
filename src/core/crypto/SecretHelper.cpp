/*
 * Wraps the Crypto functions for callers that hold texts, with two ways of failing. The AESEncrypt
 * and AESDecrypt overloads fit the secret to 16 bytes, catch errors, log them and return the empty
 * text. The other ciphers pass key and IV on as they are and let exceptions through. Where an AES
 * call gets no key, dataKey supplies it from the settings.
 */
#include "core/crypto/SecretHelper.h"

#include "core/crypto/Crypto.h"
#include "engine/base/Logging.h"
#include "engine/system/Settings.h"

namespace lk::SecretHelper {

namespace {

using enum Crypto::Direction;

constexpr std::size_t kKeyLength = 16;

std::string KeyBytes(std::string_view secret)
{
    std::string key(secret);
    key.resize(kKeyLength, '\0');
    return key;
}

std::string_view Required(std::string_view source)
{
    if (source.empty())
        throw std::invalid_argument("source is not valid");
    return source;
}

void LogBytes(std::string_view label, std::string_view bytes)
{
    LogInfo("{} {:02X}", label, fmt::join(std::vector<unsigned char>(bytes.begin(), bytes.end()), "-"));
}

} // namespace

std::string dataKey()
{
    return Settings::GetString("keys.dataKey");
}

std::string AESEncrypt(std::string_view text, CipherMode mode)
{
    return AESEncrypt(text, dataKey(), mode);
}

std::string AESEncrypt(std::string_view text, std::string_view secret, CipherMode mode)
{
    try {
        // An empty text encrypts to a full block of padding, 24 characters in Base64, so an empty
        // result means failure.
        return Crypto::ToBase64(Crypto::Aes(Encrypt, mode, KeyBytes(secret), text));
    } catch (const std::exception& error) {
        LogInfo("==存档加密错误!:{0}", error.what());
        return {};
    }
}

std::string AESDecrypt(std::string_view text, CipherMode mode)
{
    return AESDecrypt(text, dataKey(), mode);
}

std::string AESDecrypt(std::string_view text, std::string_view secret, CipherMode mode)
{
    try {
        // An empty result stands for a failure, but also for an encrypted empty text.
        return Crypto::Aes(Decrypt, mode, KeyBytes(secret), Crypto::FromBase64(text));
    } catch (const std::exception& error) {
        LogInfo("==存档解密失败!:{0}", error.what());
        return {};
    }
}

std::string AESEncryptVerify(std::string_view orignText, std::string_view resultText, std::string_view secret)
{
    // Decryption runs in CBC mode, so resultText should come from the same secret and mode.
    return std::string(AESDecrypt(resultText, secret, CipherMode::CBC) == orignText ? resultText : "");
}

std::optional<std::string> AesEncrypt_ECB(std::string_view str, std::string_view key)
{
    // The key is not fitted to 16 bytes here, so it must have 16, 24 or 32. The string from
    // dataKey lives until the end of the full expression, which keeps the view of it valid during
    // the call.
    return Crypto::EncryptText(str, key.empty() ? dataKey() : key, CipherMode::ECB);
}

std::optional<std::string> AesDecrypt_ECB(std::string_view str, std::string_view key)
{
    return Crypto::DecryptText(str, key.empty() ? dataKey() : key, CipherMode::ECB);
}

std::string SHA256Encrypt(std::string_view str)
{
    return Crypto::ToBase64(Crypto::Digest("SHA256", str));
}

std::string SHA512Encrypt(std::string_view str)
{
    return Crypto::ToBase64(Crypto::Digest("SHA512", str));
}

std::string DesEncode(std::string_view plain, std::string_view key, std::string_view iv)
{
    return Crypto::ToBase64(Crypto::Cipher(Encrypt, "DES-CBC", key, iv, std::string(plain) + '\n'));
}

std::string DesDecode(std::string_view cipher, std::string_view key, std::string_view iv)
{
    const std::string text = Crypto::Cipher(Decrypt, "DES-CBC", key, iv, Crypto::FromBase64(cipher));
    // Drops the line feed that DesEncode appended, with all that follows the first line break: abc
    // is encrypted as four bytes plus padding and comes back as abc.
    return text.substr(0, text.find_first_of("\r\n"));
}

std::string Base64Encode(std::string_view source)
{
    return Crypto::ToBase64(Required(source));
}

std::string Base64Decode(std::string_view source)
{
    return Crypto::FromBase64(Required(source));
}

void TestAES()
{
    constexpr std::string_view kSample = "0123456789";
    constexpr std::string_view kTestKey = "self-test key 16";
    constexpr std::string_view kTestIv = "self-test iv  16";

    LogBytes("original", kSample);
    const std::string crypted = Crypto::Cipher(Encrypt, "AES-128-CFB", kTestKey, kTestIv, kSample);
    LogBytes("crypted", crypted);
    LogBytes("decrypted", Crypto::Cipher(Decrypt, "AES-128-CFB", kTestKey, kTestIv, crypted));
}

} // namespace lk::SecretHelper
