/*
 * Packs the random nonce, the cipher text and the tag into one Base64 text, so that Decrypt needs
 * only that text and the key to cut the parts out again.
 */
#include "core/crypto/AesGcm.h"

#include "core/crypto/Crypto.h"

#include <stdexcept>

namespace lk::AesGcm {

using Crypto::Direction;

std::string Encrypt(std::string_view plainText, std::string_view secretKey)
{
    const std::string nonce = Crypto::RandomBytes(NONCE_LEN);
    return Crypto::ToBase64(
        nonce + Crypto::AesGcm(Direction::Encrypt, Crypto::FromHex(secretKey), nonce, TAG_LEN, plainText));
}

std::string Decrypt(std::string_view cipherText, std::string_view secretKey)
{
    const std::string sealed = Crypto::FromBase64(cipherText);
    // Covers the nonce only; Crypto::AesGcm throws when the rest cannot hold a tag.
    if (sealed.size() < NONCE_LEN)
        throw std::runtime_error("The sealed text is too short");
    return Crypto::AesGcm(Direction::Decrypt, Crypto::FromHex(secretKey), sealed.substr(0, NONCE_LEN), TAG_LEN,
                          sealed.substr(NONCE_LEN));
}

} // namespace lk::AesGcm
