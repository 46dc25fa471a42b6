/*
 * Changes the gold balance and moves the settings between the record's members and its map; apart
 * from Gold, the values live in the map.
 */
#include "data/records/SettingUserData.h"

#include "core/storage/JsonUtil.h"
#include "engine/base/Random.h"

namespace lk {

void SettingUserData::AddGold(int amount)
{
    Gold += amount;
    SaveData();
}

void SettingUserData::UseGold(int amount)
{
    AddGold(-amount);
}

void SettingUserData::RandomMaxAddAddCount()
{
    // The draw lies above 0, so later calls leave the stored number alone.
    if (MaxAdCount() == 0)
        SetInt("MaxAdCount", Random::Range(50, 100));
}

void SettingUserData::WriteMembers(Json& json) const
{
    json["Gold"] = Gold;
    json["BGMVolume"] = BGMVolume();
    json["SEVolume"] = SEVolume();
    json["AdCount"] = AdCount();
    json["MaxAdCount"] = MaxAdCount();
    json["Language"] = Language();
    json["dayIntAdShowBuyCoin"] = dayIntAdShowBuyCoin();
    json["IsOpenShake"] = IsOpenShake();
    json["DayAdCount"] = DayAdCount();
    json["TotalDay"] = TotalDay();
    json["NowMission"] = NowMission();
    json["IsGameDebug"] = IsGameDebug();
    json["IsViewAds"] = IsViewAds();
}

// The other members only repeat what the map holds.
void SettingUserData::ReadMembers(const Json& json)
{
    // A member that is present overrides the text that the map already holds; an absent one leaves
    // it. Store is used because SetBool would also save, in the middle of loading.
    const auto readIntoMap = [&](const char* member, const char* key) {
        std::optional<bool> value;
        JsonUtil::Read(json, member, value);
        if (value)
            Store(key, *value ? "1" : "0");
    };
    JsonUtil::Read(json, "Gold", Gold);
    readIntoMap("dayIntAdShowBuyCoin", "dayIntAdShowBuyCoin");
    readIntoMap("IsOpenShake", "OpenShake");
}

} // namespace lk
