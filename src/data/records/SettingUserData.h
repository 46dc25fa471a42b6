#pragma once

#include "data/records/BaseUserData.h"

namespace lk {

// What belongs to no chapter: the player's options, gold, ad counters, and the chapter that has been reached.
class SettingUserData final : public BaseUserData<SettingUserData> {
public:
    static constexpr std::string_view kClassName = "SettingUserData";

    int Gold = 0;
    void AddGold(int amount);
    // The balance may go negative: callers check it first.
    void UseGold(int amount);

    int Language() const { return GetInt("Language", 1); }
    void SetLanguage(int language) { SetInt("Language", language); }
    int NowMission() const { return GetInt("NowChapter"); }
    void SetNowMission(int chapter) { SetInt("NowChapter", std::max(chapter, 0)); }

    float BGMVolume() const { return GetFloat("BGMVolume", 1); }
    void SetBGMVolume(float volume) { SetFloat("BGMVolume", std::max(0.0f, volume)); }
    float SEVolume() const { return GetFloat("SEVolume", 1); }
    void SetSEVolume(float volume) { SetFloat("SEVolume", std::max(0.0f, volume)); }
    bool IsOpenShake() const { return GetBool("OpenShake", true); }
    void SetIsOpenShake(bool vibrate) { SetBool("OpenShake", vibrate); }

    // Rewarded ads watched, and the number that the ending screen takes as 100 percent, which is drawn once.
    int AdCount() const { return GetInt("AdCount"); }
    void AddAdCount() { SetInt("AdCount", AdCount() + 1); }
    int MaxAdCount() const { return GetInt("MaxAdCount"); }
    void RandomMaxAddAddCount();

    // Free-gold ads watched on the day numbered TotalDay.
    int DayAdCount() const { return GetInt("DayAdCount"); }
    void SetDayAdCount(int count) { SetInt("DayAdCount", count); }
    void AddDayAdCount() { SetDayAdCount(DayAdCount() + 1); }
    int TotalDay() const { return GetInt("TotalDay"); }
    void SetTotalDay(int day) { SetInt("TotalDay", day); }

    // Whether Window_IntAdToStore may open.
    bool dayIntAdShowBuyCoin() const { return GetBool("dayIntAdShowBuyCoin", true); }
    void SetDayIntAdShowBuyCoin(bool show) { SetBool("dayIntAdShowBuyCoin", show); }

    // Developer switches. Without IsViewAds a rewarded ad is skipped and its reward granted.
    bool IsGameDebug() const { return GetBool("IsGameDebug"); }
    void SetGameDebug(bool on) { SetBool("IsGameDebug", on); }
    bool IsViewAds() const { return GetBool("IsViewAds", true); }
    void SeViewAds(bool on) { SetBool("IsViewAds", on); }

private:
    void WriteMembers(nlohmann::ordered_json& json) const override;
    void ReadMembers(const nlohmann::ordered_json& json) override;
};

} // namespace lk
