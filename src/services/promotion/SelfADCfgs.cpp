/*
 * Turns the remote configuration's JSON into promotions and picks the one for this app and the
 * device's language. Parse fills the nested types through the from_json overloads;
 * SelfADCfgs::GetInfo then asks each entry that lists this app for its language item.
 */
#include "services/promotion/SelfADCfgs.h"

#include "core/extensions/TextExtensions.h"
#include "core/storage/JsonUtil.h"
#include "engine/system/Device.h"
#include "engine/system/Settings.h"

#include <array>

namespace lk {

namespace {

// In the order of SystemLanguage.
constexpr std::array kLanguageNames = {"English",  "Chinese", "ChineseSimplified", "ChineseTraditional",
                                       "Japanese", "Unknown"};

} // namespace

// The JSON library finds these overloads by argument-dependent lookup, so they stand in lk beside
// their types and not in the unnamed namespace.
static void from_json(const Json& json, SelfADInfo& info)
{
    JsonUtil::Read(json, "systemLanguage", info.systemLanguage);
    JsonUtil::Read(json, "AppName", info.AppName);
    JsonUtil::Read(json, "ImageUrl", info.ImageUrl);
}

static void from_json(const Json& json, SelfADCfg& entry)
{
    JsonUtil::Read(json, "ID", entry.ID);
    JsonUtil::Read(json, "packageName", entry.packageName);
    JsonUtil::Read(json, "DownUrl", entry.DownUrl);
    JsonUtil::Read(json, "I18N", entry.I18N);
}

static void from_json(const Json& json, SelfADCfgs& entries)
{
    JsonUtil::Read(json, "data", entries.data);
}

const SelfADInfo* SelfADCfg::GetInfo() const
{
    // The enum's value is the index, so 2 gives "ChineseSimplified"; at() throws for a value past
    // the last name.
    const std::string_view language = kLanguageNames.at(static_cast<std::size_t>(Device::Language()));
    if (const auto found = std::ranges::find(I18N, language, &SelfADInfo::systemLanguage); found != I18N.end())
        return &*found;
    // Either pointer leads into I18N and holds only while that vector is unchanged.
    return I18N.empty() ? nullptr : &I18N.front();
}

std::optional<SelfADCfgs> SelfADCfgs::Parse(std::string_view json)
{
    return JsonUtil::FromJson<SelfADCfgs>(json, "Self_AD");
}

Promotion SelfADCfgs::GetInfo() const
{
    Promotion promotion;
    for (const SelfADCfg& entry : data) {
        if (!ListsThisApp(entry.packageName))
            continue;
        promotion.downUrl = entry.DownUrl;
        if (const SelfADInfo* info = entry.GetInfo()) {
            promotion.appName = info->AppName;
            promotion.imageUrl = info->ImageUrl;
        }
    }
    // Without a match the three texts are still empty, and OpenSelfAD turns such a promotion away.
    return promotion;
}

bool ListsThisApp(std::string_view packageNames)
{
    // Compares whole items: "com.a" is not found in "com.ab,com.c".
    return std::ranges::count(Split(packageNames, ','), Settings::GetString("app.packageName")) > 0;
}

} // namespace lk
