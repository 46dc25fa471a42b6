#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The body of a credential request. Its encrypted text tells the endpoint that the request comes from the game, is
// fresh, and wants only one path.
namespace lk::COSPostData {

std::string GetBytes(std::int32_t time, std::string_view accessPath, std::string_view action);

// The cipher text is Base64. None for an empty input; a failure throws.
std::optional<std::string> AesEncrypt_ECB(std::string_view text, std::string_view key);
std::optional<std::string> AesDecrypt_ECB(std::string_view text, std::string_view key);

} // namespace lk::COSPostData
