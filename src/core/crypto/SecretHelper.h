#pragma once

#include "core/crypto/CipherMode.h"

#include <optional>
#include <string>
#include <string_view>

// Text-in, text-out ciphers and digests. Cipher texts are Base64. Any thread may call.
namespace lk::SecretHelper {

// The key of the save records.
std::string dataKey();

// AES-128 with a zero IV; the secret is cut or zero-filled to 16 bytes. A failure is an info line and the empty text.
std::string AESEncrypt(std::string_view text, CipherMode mode = CipherMode::CBC);
std::string AESEncrypt(std::string_view text, std::string_view secret, CipherMode mode);
std::string AESDecrypt(std::string_view text, CipherMode mode = CipherMode::CBC);
std::string AESDecrypt(std::string_view text, std::string_view secret, CipherMode mode);
std::string AESEncryptVerify(std::string_view orignText, std::string_view resultText, std::string_view secret);

// The rest throw when they fail.
std::optional<std::string> AesEncrypt_ECB(std::string_view str, std::string_view key = {});
std::optional<std::string> AesDecrypt_ECB(std::string_view str, std::string_view key = {});
std::string SHA256Encrypt(std::string_view str);
std::string SHA512Encrypt(std::string_view str);
std::string DesEncode(std::string_view plain, std::string_view key, std::string_view iv);
std::string DesDecode(std::string_view cipher, std::string_view key, std::string_view iv);
std::string Base64Encode(std::string_view source);
std::string Base64Decode(std::string_view source);
void TestAES();

} // namespace lk::SecretHelper
