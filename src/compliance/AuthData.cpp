/*
 * Keeps the agreement, the verified identity and the related flags in the preferences, each under
 * its own key. The name and the number pass through Seal and Unseal, which use a key from the
 * settings; the other values are stored as they are. SaveAuthentication ties the pieces together,
 * writing the identity, the agreement and the verified flag before it starts the analytics.
 */
#include "compliance/AuthData.h"

#include "core/Tools.h"
#include "core/crypto/AesGcm.h"
#include "core/extensions/TextExtensions.h"
#include "engine/system/Preferences.h"
#include "engine/system/Settings.h"
#include "services/analytics/AnalyzeInit.h"

#include <array>

namespace lk::AuthData {

namespace {

constexpr std::string_view kAgreementKey = "IsAgreement";
constexpr std::string_view kNameKey = "AuthenticationName";
constexpr std::string_view kNumberKey = "AuthenticationIdNumber";
constexpr std::string_view kVerifiedKey = "AuthenticationSuc";
constexpr std::string_view kPlayerIdKey = "AuthenticationPi";
constexpr std::string_view kCloudFetchedKey = "AuthCosGetUser";

constexpr std::array kExemptChannels = {"M233", "Oppo", "MMY", "Vivo", "HuaWei", "Xiaomi"};

std::string StorageKey()
{
    return Settings::GetString("keys.identityKey");
}

void Seal(std::string_view key, std::string_view value)
{
    Preferences::SetString(key, AesGcm::Encrypt(value, StorageKey()));
}

// A value that was stored in the clear stays readable.
std::string Unseal(std::string_view key)
{
    const std::string stored = Preferences::GetString(key);
    // GCM checks a tag when it decrypts, so plain text fails here instead of turning into garbage,
    // and the catch hands it back unchanged.
    try {
        return AesGcm::Decrypt(stored, StorageKey());
    } catch (const std::exception&) {
        return stored;
    }
}

} // namespace

bool IsUseAuthUser()
{
    return !Settings::GetBool("build.overseasMediation")
           && std::ranges::count(kExemptChannels, Tools::ChannelName()) == 0;
}

bool IsAgreement()
{
    // The status is kept as text: "1" counts as agreed, while "0", also the default for a missing
    // key, does not.
    return EngineExtensions::ToInt(Preferences::GetString(kAgreementKey, "0")) > 0;
}

void SaveAgreement(std::string_view status)
{
    Preferences::SetString(kAgreementKey, status);
}

void SaveAuthentication(std::string_view name, std::string_view idNumber)
{
    Seal(kNameKey, name);
    Seal(kNumberKey, idNumber);
    SaveAgreement("1");
    SaveAuthenticationSuc();
    TalkingDataInit::Init();
}

void SavePlaceholder()
{
    // This takes the same path as a real identity, so it also sets the agreement and the verified
    // flag.
    SaveAuthentication("TapTap实名", Settings::GetString("verification.placeholderNumber"));
}

bool IsAuthenticationSuc()
{
    // The key's presence decides, whatever its value.
    return Preferences::HasKey(kVerifiedKey);
}

void SaveAuthenticationSuc()
{
    Preferences::SetString(kVerifiedKey, "1");
}

void SavePi(std::string_view playerId)
{
    Preferences::SetString(kPlayerIdKey, playerId);
}

std::string GetName()
{
    return Unseal(kNameKey);
}

std::string GetIDNumber()
{
    return Unseal(kNumberKey);
}

std::string GetPi()
{
    return Preferences::GetString(kPlayerIdKey);
}

bool IsGetCosUser()
{
    return Preferences::GetInt(kCloudFetchedKey) > 0;
}

void SaveGetCosUserState()
{
    Preferences::SetInt(kCloudFetchedKey, 1);
}

} // namespace lk::AuthData
