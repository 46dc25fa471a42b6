#pragma once

#include <string>

namespace lk {

// Which of the maker's remote credential sets a game takes. Any other value takes the first.
enum class GameTag { product1 = 1, product2, product3, product4, 通用 = 99 };

// The verification client's settings: the resource "AuthenticationAsset", with the credentials of the settings file.
struct AuthenticationAsset {
    // Loaded once. Null, after a warning, while the resource is missing.
    static AuthenticationAsset* GetConfig();

    GameTag netCfg = GameTag::通用;
    std::string appID;
    std::string secretKey; // the AES key, in hexadecimal
    std::string bizId;
    bool isTest = false;
    std::string appID_test;
    std::string secretKey_test;
    std::string bizId_test;
};

} // namespace lk
