/*
 * Decides which save records are current and passes the reads and writes of progress on to them.
 * LoadUserData brings in the settings and phone records; LoadChapterData later picks a chapter
 * record by number and review mode, with a hint record that both modes share. The chapter
 * accessors test their pointer first, as it is null until a chapter has loaded, while the settings
 * and phone records exist from the start.
 */
#include "data/records/GameDataMgr.h"

#include "core/extensions/TextExtensions.h"
#include "core/storage/DataSaveHelper.h"
#include "core/storage/KvData.h"
#include "data/DataHooks.h"
#include "data/Stopwatch.h"
#include "engine/base/Logging.h"
#include "engine/system/Device.h"

namespace lk {
namespace {

constexpr int kChapterThatGivesThePhone = 1;
// These texts become part of the keys of stored data, so changing one cuts off the progress
// already saved under it.
constexpr auto chapterFileName = "Chapter";
constexpr auto reviewChapterFileName = "Rv_Chapter";
constexpr auto kCompleteSuffix = "IsComplete";
constexpr auto kAnswerSuffix = "ChooseIndex";

// Set by LoadChapterData and cleared by RemoveAllData.
std::optional<int> loadedChapter;

std::string ChapterKey(int chapter)
{
    return chapterFileName + std::to_string(chapter);
}

std::string ReviewKey(int chapter)
{
    return reviewChapterFileName + std::to_string(chapter);
}

std::string TipKey(int chapter)
{
    return fmt::format("TipData_Chapter{}", chapter);
}

void EmptyRecord(std::string_view key)
{
    // Load treats an empty text as a failed read and makes a new record.
    DataSaveHelper::WriteNow(key, "");
}

template <class Record>
std::shared_ptr<Record> LoadUnder(const std::string& key)
{
    auto record = Record::Load(key);
    // EmptyChapterRecord compares this name to tell whether the current record is the one being
    // removed.
    record->FileName = key;
    return record;
}

// Left current, the old record would bring the deleted progress back with its next change.
void EmptyChapterRecord(const std::string& key)
{
    EmptyRecord(key);
    if (auto& current = GameDataMgr::_ChapterData; current && current->FileName == key)
        current = LoadUnder<ChapterUserData>(key);
}

// Whatever goes wrong with one record, the game still starts.
template <class Record>
std::shared_ptr<Record> LoadOrNew()
{
    // Made first, so that a throw inside Load leaves this default in place and the result is never
    // null.
    auto record = std::make_shared<Record>();
    Guarded([&] { record = Record::Load(); });
    return record;
}

} // namespace

void GameDataMgr::Init()
{
    // The kind and place of storage must be set before the first record is read or written.
    KvDataConfig::SetSaveType(KvDataSaveType::File);
    KvDataConfig::SetFileSavePath(Device::PersistentDataPath() / "zentor/Data");
}

Routine GameDataMgr::InitUserData()
{
    if (m_IsInitUserData)
        co_return;
    // A load that throws is not tried again: the flag below is set all the same, and the records
    // already in place serve instead.
    Guarded(LoadUserData);
    co_await EndOfFrame{};
    m_IsInitUserData = true;
}

void GameDataMgr::LoadUserData()
{
    const Stopwatch stopwatch;
    _SettingUserData = LoadOrNew<SettingUserData>();
    isReview = false;
    _PhoneUserData = LoadOrNew<PhoneUserData>();
    LogInfo("==Game UserData Load total: {} ms", stopwatch.ElapsedMilliseconds());
    // Has to follow the settings load, since that record holds the language.
    DataHooks::Get().setLanguage(_SettingUserData->Language());
}

int GameDataMgr::PlayingChapter()
{
    // With NowMission at 3 and a replay of chapter 1 loaded, this is 1 in review mode and 3
    // outside it. Review mode without a loaded chapter also falls back to NowMission.
    return isReview && loadedChapter ? *loadedChapter : NowMission();
}

void GameDataMgr::LoadChapterData(int chapter, bool isNewStart)
{
    // Set isReview before calling. Chapter 2 is kept under Chapter2, its replay under Rv_Chapter2,
    // so a replay does not write over the real progress.
    const std::string key = isReview ? ReviewKey(chapter) : ChapterKey(chapter);
    // Emptied before the load below, which then starts from a new record. The hint record is left
    // alone, so bought hints survive a new start.
    if (isNewStart)
        EmptyRecord(key);
    loadedChapter = chapter;
    _ChapterData = LoadUnder<ChapterUserData>(key);
    _ChapterData->SetChapteID(chapter);
    _TipData = LoadUnder<ChapterTipBuyData>(TipKey(chapter));
    _TipData->SetChapteID(chapter);
}

void GameDataMgr::RemoveReviewData(int chapter)
{
    EmptyChapterRecord(ReviewKey(chapter));
}

// The chapter's bought hints stay. Chapter 1 takes the phone record with it; for the others the
// phone record is merely read again.
void GameDataMgr::RemoveChapter(int chapter)
{
    EmptyChapterRecord(ChapterKey(chapter));
    if (chapter == kChapterThatGivesThePhone)
        EmptyRecord(PhoneUserData::kClassName);
    _PhoneUserData = PhoneUserData::Load();
}

// Empties the records of chapters 0 to 4 and the phone. Of the settings only NowMission is reset;
// others, such as the language, remain.
void GameDataMgr::RemoveAllData()
{
    SetNowMission(0);
    for (int chapter = 0; chapter <= kLastChapter; ++chapter) {
        EmptyRecord(ChapterKey(chapter));
        EmptyRecord(TipKey(chapter));
    }
    EmptyRecord(PhoneUserData::kClassName);
    _PhoneUserData = PhoneUserData::Load();
    // These belong to no chapter; they stand in until the next one starts.
    _TipData = std::make_shared<ChapterTipBuyData>();
    _ChapterData = std::make_shared<ChapterUserData>();
    // PlayingChapter now falls back to NowMission, which is 0, and ShowTaskTips announces nothing
    // for that.
    loadedChapter.reset();
}

// SaveDo comes through here too, so a done flag reaches ChapterUserData::SetString, which reports
// it to analytics as well as saving it.
void GameDataMgr::SaveString(std::string_view key, std::string_view text)
{
    if (_ChapterData)
        _ChapterData->SetString(key, text);
}

void GameDataMgr::SaveInt(std::string_view key, int value)
{
    if (_ChapterData)
        _ChapterData->SetInt(key, value);
}

void GameDataMgr::SaveFloat(std::string_view key, float value)
{
    if (_ChapterData)
        _ChapterData->SetFloat(key, value);
}

void GameDataMgr::SaveBool(std::string_view key, bool value)
{
    if (_ChapterData)
        _ChapterData->SetBool(key, value);
}

void GameDataMgr::SaveIntArray(std::string_view key, const std::vector<int>& values)
{
    if (_ChapterData)
        _ChapterData->SetIntArray(key, values);
}

void GameDataMgr::SaveFloatArray(std::string_view key, const std::vector<float>& values)
{
    if (_ChapterData)
        _ChapterData->SetFloatArray(key, values);
}

void GameDataMgr::DeleteData(std::string_view key)
{
    if (_ChapterData)
        _ChapterData->DeleteKey(key);
}

bool GameDataMgr::IsDo(std::string_view key)
{
    return _ChapterData && _ChapterData->IsDo(key);
}

// For "A/B,C" with a comma as separator, the outer split gives "A/B" and "C". B and C done are
// enough; A and B without C are not. The slash is taken for alternatives and cannot serve as the
// separator.
bool GameDataMgr::AreAllDone(std::string_view keys, char separator)
{
    const auto isDone = [](const std::string& key) {
        return std::ranges::any_of(Split(key, '/'),
                                   [](const std::string& each) { return !each.empty() && IsDo(each); });
    };
    return std::ranges::all_of(Split(keys, separator), isDone);
}

bool GameDataMgr::HaveKey(std::string_view key)
{
    return _ChapterData && _ChapterData->HaveKey(key);
}

std::string GameDataMgr::GetString(std::string_view key, std::string_view defaultValue)
{
    return _ChapterData ? _ChapterData->GetString(key, defaultValue) : std::string(defaultValue);
}

int GameDataMgr::GetInt(std::string_view key, int defaultValue)
{
    return _ChapterData ? _ChapterData->GetInt(key, defaultValue) : defaultValue;
}

float GameDataMgr::GetFloat(std::string_view key, float defaultValue)
{
    return _ChapterData ? _ChapterData->GetFloat(key, defaultValue) : defaultValue;
}

bool GameDataMgr::GetBool(std::string_view key, bool defaultValue)
{
    return _ChapterData ? _ChapterData->GetBool(key, defaultValue) : defaultValue;
}

std::optional<std::vector<int>> GameDataMgr::GetIntArray(std::string_view key)
{
    return _ChapterData ? _ChapterData->GetIntArray(key) : std::nullopt;
}

std::vector<int> GameDataMgr::GetIntArray(std::string_view key, std::vector<int> defaultValue)
{
    // The default replaces only a missing result; an array that was read is returned as it is.
    return GetIntArray(key).value_or(std::move(defaultValue));
}

std::optional<std::vector<float>> GameDataMgr::GetFloatArray(std::string_view key)
{
    return _ChapterData ? _ChapterData->GetFloatArray(key) : std::nullopt;
}

std::vector<float> GameDataMgr::GetFloatArray(std::string_view key, std::vector<float> defaultValue)
{
    return GetFloatArray(key).value_or(std::move(defaultValue));
}

std::string GameDataMgr::ExitPanelName()
{
    // The panel name here and the scene name in the record are one and the same value.
    return _ChapterData ? _ChapterData->ExitSceneName() : "";
}

void GameDataMgr::SetExitPanelName(std::string_view name)
{
    if (_ChapterData)
        _ChapterData->SetExitSceneName(name);
}

bool GameDataMgr::IsEvilWall()
{
    return _ChapterData && _ChapterData->IsEvilWall();
}

void GameDataMgr::SetIsEvilWall(bool value)
{
    if (_ChapterData)
        _ChapterData->SetIsEvilWall(value);
}

bool GameDataMgr::IsDo_Setting(std::string_view key)
{
    // The text must parse to a number above zero, as the "1" from SaveSetting does; text that does
    // not parse counts as 0.
    return ParseInt(_SettingUserData->GetString(key)).value_or(0) > 0;
}

void GameDataMgr::AddPhoneTitle(std::string_view title)
{
    _PhoneUserData->AddphoneTitle(title);
    // Checked after the add, so the phone shakes only for a title that is really in the record.
    if (_PhoneUserData->IsContainsPhoneTitle(title))
        SetPhoneShake(true);
}

// Stores the state and shows it, whereas SetPhoneState shows it without touching the record.
void GameDataMgr::SetPhoneShake(bool shake)
{
    _PhoneUserData->SetPhoneShake(shake);
    SetPhoneState(shake);
}

void GameDataMgr::SetPhoneState(bool shake)
{
    DataHooks::Get().shakePhone(shake);
}

int GameDataMgr::GetPhoneInt(std::string_view key, int defaultValue)
{
    return _PhoneUserData->GetInt(key, defaultValue);
}

void GameDataMgr::SavePhoneComplete(std::string_view chatId)
{
    LogInfo("==SavePhoneComplete {}", chatId);
    // Chat "a1" is stored under "a1IsComplete"; IsPhoneComplete must build the same key.
    SavePhoneDo(std::string(chatId) + kCompleteSuffix);
}

bool GameDataMgr::IsPhoneComplete(std::string_view chatId)
{
    return _PhoneUserData->IsDo(std::string(chatId) + kCompleteSuffix);
}

void GameDataMgr::SavePhoneChooseIndex(std::string_view chatId, int index)
{
    SavePhoneInt(std::string(chatId) + kAnswerSuffix, index);
}

int GameDataMgr::GetPhoneChooseIndex(std::string_view chatId)
{
    // Without a stored answer this is 0, so the value alone does not tell a missing answer from
    // index 0.
    return GetPhoneInt(std::string(chatId) + kAnswerSuffix);
}

} // namespace lk
