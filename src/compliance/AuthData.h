#pragma once

#include <string>

// What the preferences keep of the agreement and the verified identity. The name and the number are stored encrypted.
namespace lk::AuthData {

// False for an exempt build, which never verifies.
bool IsUseAuthUser();

bool IsAgreement();
void SaveAgreement(std::string_view status);

// Also stores the agreement, and starts the analytics that wait for a verified player.
void SaveAuthentication(std::string_view name, std::string_view idNumber);
// The identity of an adult, for a player whom the game itself does not verify.
void SavePlaceholder();
bool IsAuthenticationSuc();
void SaveAuthenticationSuc();
void SavePi(std::string_view playerId);

// Each is empty when there is none.
std::string GetName();
std::string GetIDNumber();
std::string GetPi();

// Whether the cloud has ever answered the request for the identity record.
bool IsGetCosUser();
void SaveGetCosUserState();

} // namespace lk::AuthData
