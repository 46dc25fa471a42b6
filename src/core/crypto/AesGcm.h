#pragma once

#include <string>
#include <string_view>

// Seals texts as Base64 of nonce, cipher text and tag, under a key in hexadecimal. Failures throw.
namespace lk::AesGcm {

constexpr std::string_view ALGORITHM_NAME = "AES";
constexpr std::size_t NONCE_LEN = 12;
constexpr std::size_t TAG_LEN = 16;

std::string Encrypt(std::string_view plainText, std::string_view secretKey);
std::string Decrypt(std::string_view cipherText, std::string_view secretKey);

} // namespace lk::AesGcm
