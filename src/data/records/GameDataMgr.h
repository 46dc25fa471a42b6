#pragma once

#include "core/dispatch/Singleton.h"
#include "data/records/ChapterTipBuyData.h"
#include "data/records/ChapterUserData.h"
#include "data/records/PhoneUserData.h"
#include "data/records/SettingUserData.h"
#include "engine/scene/Routine.h"

namespace lk {

class BagInfoWord;
class BagItemCfgs;
class ChapterAbCfgs;
class ChatContent;
class GameChat;
class LanguageCfgs;
class MissionLanguageCfgs;
class NeedSkipTip;
class PhoneChatCfgs;
class PhoneChatLanguageCfgs;
class PhoneChatTitleCfgs;
class RoleCfgs;
class SkipConsume;
class StatisticsLevel;
class StatisticsMission;
class TaskData;
class TaskWord;
class TipConfig;
class Tipsword;

// Owns the configuration tables and the current save records, and is how game code stores and reads progress.
class GameDataMgr : public Singleton<GameDataMgr> {
public:
    static constexpr int kLastChapter = 4;

    // Start-up, in this order.
    void Init();
    Routine InitConfigData();
    Routine InitUserData();

    bool IsInitConfig() const { return m_IsInitConfig; }
    bool IsInitUserData() const { return m_IsInitUserData; }
    bool IsInit() const { return m_IsInitConfig && m_IsInitUserData; }
    void Clear() { m_IsInitConfig = m_IsInitUserData = false; }

    // Reads the tables again, after newer ones were downloaded.
    Routine ReLoadConfig();
    static void LoadConfig();
    static void LoadUserData();
    void OnConfigLoaded() { LoadABCfg(); }
    static void OnAllUserDataLoaded() {}

    // The tables; include data/config/Tables.h to read them. One that is not loaded, or failed to, is empty.
    // Tables and rows stay valid for the life of the process, even across ReLoadConfig.
    static lk::StatisticsMission& StatisticsMission();
    static lk::TaskWord& TaskWord();
    static lk::TaskData& TaskData();
    static lk::MissionLanguageCfgs& MissionLanguageCfgs();
    static lk::LanguageCfgs& LanguageCfgs();
    static lk::ChatContent& ChatContent();
    static lk::GameChat& GameChat();
    static lk::PhoneChatTitleCfgs& PhoneChatTitleCfgs();
    static lk::PhoneChatLanguageCfgs& PhoneChatLanguageCfgs();
    static lk::PhoneChatCfgs& PhoneChatCfgs();
    static lk::BagInfoWord& BagInfoWord();
    static lk::BagItemCfgs& BagItemCfgs();
    static lk::StatisticsLevel& StatisticsLevel();
    static lk::RoleCfgs& RoleCfgs();
    static lk::SkipConsume& SkipConsume();
    static lk::NeedSkipTip& NeedSkipTip();
    static lk::Tipsword& Tipsword();
    static lk::TipConfig& TipConfig();
    static const lk::ChapterAbCfgs& ChapterAbCfgs();

    // The current records. Loading replaces them, so copy the pointer to keep one. The last two are none until a
    // chapter has started.
    static inline auto _SettingUserData = std::make_shared<SettingUserData>();
    static inline auto _PhoneUserData = std::make_shared<PhoneUserData>();
    static inline std::shared_ptr<ChapterUserData> _ChapterData;
    static inline std::shared_ptr<ChapterTipBuyData> _TipData;

    // A finished chapter is being replayed, in a record of its own.
    static inline bool isReview = false;
    // A developer switch that lets every pop open.
    static inline bool m_IsMoreClue = false;

    // The chapter whose rooms, bundles, hints and tasks apply: the replayed one in review mode, else NowMission.
    static int PlayingChapter();

    static void LoadChapterData(int chapter, bool isNewStart = false);
    static void RemoveReviewData(int chapter);
    static void RemoveChapter(int chapter);
    static void RemoveAllData();

    // The current chapter record. Without one, writes do nothing and reads give the default.
    static void SaveDo(std::string_view key, std::string_view text = "1") { SaveString(key, text); }
    static void SaveString(std::string_view key, std::string_view text);
    static void SaveInt(std::string_view key, int value);
    static void SaveFloat(std::string_view key, float value);
    static void SaveBool(std::string_view key, bool value);
    static void SaveIntArray(std::string_view key, const std::vector<int>& values);
    static void SaveFloatArray(std::string_view key, const std::vector<float>& values);
    static void DeleteData(std::string_view key);

    static bool IsDo(std::string_view key);
    // For the conditions in the tables. An empty key is not done, and so neither is an empty list. A key may name
    // alternatives, "A/B", and is done when any of them is: a step that a Skip has made moot, for instance.
    static bool AreAllDone(std::string_view keys, char separator);
    static bool HaveKey(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static bool GetBool(std::string_view key, bool defaultValue = false);
    // None, or the default, when the text is absent, empty or malformed.
    static std::optional<std::vector<int>> GetIntArray(std::string_view key);
    static std::optional<std::vector<float>> GetFloatArray(std::string_view key);
    static std::vector<int> GetIntArray(std::string_view key, std::vector<int> defaultValue);
    static std::vector<float> GetFloatArray(std::string_view key, std::vector<float> defaultValue);

    // The room in which the chapter goes on.
    static std::string ExitPanelName();
    static void SetExitPanelName(std::string_view name);
    static bool IsEvilWall();
    static void SetIsEvilWall(bool value);

    void SaveOperation(std::string_view key, std::string_view text) { SaveString(key, text); }
    std::string GetOperationValue(std::string_view key, std::string_view defaultValue = {}) const
    {
        return GetString(key, defaultValue);
    }

    // The settings record. NowMission is the chapter that the title screen starts; see also PlayingChapter.
    static int NowMission() { return _SettingUserData->NowMission(); }
    static void SetNowMission(int chapter) { _SettingUserData->SetNowMission(chapter); }
    static void SaveSetting(std::string_view key) { _SettingUserData->SetString(key, "1"); }
    static bool IsDo_Setting(std::string_view key);
    static bool IsGuide() { return _SettingUserData->GetBool("GuideOK"); }
    // The default language. The one in use is the settings record's.
    static constexpr int Language() { return 1; }

    // The phone record.
    static void AddPhoneTitle(std::string_view title);
    static void SetPhoneShake(bool shake);
    static void SetPhoneState(bool shake);
    static bool IsPhoneShake() { return _PhoneUserData->IsPhoneShake(); }
    static void SetPhoneType(int type) { _PhoneUserData->SetType(type); }
    static int GetPhoneType() { return _PhoneUserData->GetType(); }
    static void SavePhoneInt(std::string_view key, int value) { _PhoneUserData->SetInt(key, value); }
    static int GetPhoneInt(std::string_view key, int defaultValue = 0);
    static void SavePhoneDo(std::string_view key, std::string_view text = "1") { _PhoneUserData->SetString(key, text); }
    static void SavePhoneComplete(std::string_view chatId);
    static bool IsPhoneComplete(std::string_view chatId);
    static void SavePhoneChooseIndex(std::string_view chatId, int index);
    static int GetPhoneChooseIndex(std::string_view chatId);

private:
    friend SingletonCreator;
    GameDataMgr() = default;

    static void LoadABCfg();

    bool m_IsInitConfig = false;
    bool m_IsInitUserData = false;
};

} // namespace lk
