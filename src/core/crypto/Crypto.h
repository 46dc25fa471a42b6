#pragma once

#include "core/crypto/CipherMode.h"

#include <optional>
#include <string>
#include <string_view>

// The OpenSSL primitives behind the game's ciphers, on bytes held in strings. Failures throw.
namespace lk::Crypto {

enum class Direction { Decrypt, Encrypt };

// The algorithm is named as OpenSSL does: "MD5", "SHA256".
std::string Digest(const char* algorithm, std::string_view bytes);
std::string RandomBytes(std::size_t count);

// Block modes pad with PKCS#7.
std::string Cipher(Direction direction, const std::string& algorithm, std::string_view key, std::string_view iv,
                   std::string_view input);
// The key's length picks the variant; the IV is zero.
std::string Aes(Direction direction, CipherMode mode, std::string_view key, std::string_view input);
// The same with the cipher text in Base64; none for an empty text.
std::optional<std::string> EncryptText(std::string_view text, std::string_view key, CipherMode mode);
std::optional<std::string> DecryptText(std::string_view text, std::string_view key, CipherMode mode);
// The sealed side is the cipher text followed by the tag.
std::string AesGcm(Direction direction, std::string_view key, std::string_view nonce, std::size_t tagLength,
                   std::string_view input);

std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text); // white space is ignored
std::string ToHex(std::string_view bytes);     // lower case
std::string FromHex(std::string_view text);

} // namespace lk::Crypto
