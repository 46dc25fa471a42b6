/*
 * Turns a record into JSON text and back, and gives typed access to its map of texts. A typed
 * setter formats its value and goes through SetString, which stores the text and calls SaveData;
 * that serializes the whole record and hands it to DataSaveHelper. Loading runs the other way,
 * from ReadFromStore through Parse to Read, which fills the map before the subclass reads its
 * members. The typed getters look a key up in the map and parse its text on each call.
 */
#include "data/records/SaveRecord.h"

#include "core/crypto/SecretHelper.h"
#include "core/extensions/TextExtensions.h"
#include "core/storage/DataSaveHelper.h"
#include "core/storage/JsonUtil.h"
#include "core/storage/KvData.h"
#include "data/FileNames.h"
#include "engine/base/Logging.h"

namespace lk {
namespace {

namespace fs = std::filesystem;

// Takes the two words in any case and with space around them, so " True " is true. The digits 1
// and 0 give none here, though SetBool writes them for a single value.
std::optional<bool> ParseBool(std::string_view text)
{
    const std::string word = ToLower(Trim(text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

// One bad element discards the whole list: "true,1" read by ParseBool gives none, not a list of
// one.
template <class T>
std::optional<std::vector<T>> ParseArray(std::string_view key, std::string_view text,
                                         std::optional<T> (*parse)(std::string_view))
{
    if (text.empty())
        return std::nullopt;
    std::vector<T> values;
    for (const std::string& part : Split(text, ',')) {
        const std::optional<T> value = parse(part);
        if (!value) {
            LogError("The saved list {} has the malformed element '{}': {}", key, part, text);
            return std::nullopt;
        }
        values.push_back(*value);
    }
    return values;
}

std::optional<fs::path> FileOf(std::string_view key)
{
    const fs::path folder = KvDataConfig::fileSavePath();
    std::error_code error;
    if (KvDataConfig::saveType() != KvDataSaveType::File || folder.empty() || !fs::exists(folder / key, error))
        return std::nullopt;
    return folder / key;
}

// The new record is about to overwrite what may be all of the player's progress, and somebody may yet repair it.
void SetAside(const fs::path& file)
{
    std::error_code error;
    fs::path aside = file.string() + ".damaged";
    // For a file named a, the names tried are a.damaged, a.damaged2, a.damaged3 and so on, so a
    // copy kept earlier is not overwritten.
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = fmt::format("{}.damaged{}", file.string(), number);

    // Held over the rename, so that code writing under the same lock cannot run in the middle of
    // it.
    const std::lock_guard lock(KvDataConfig::WriteLock());
    fs::rename(file, aside, error);
    if (error)
        LogError("The save file {} is damaged and could not be set aside: {}", file.string(), error.message());
    else
        LogWarning("The save file {} is damaged; it is kept as {}", file.string(), aside.filename().string());
}

} // namespace

void to_json(Json& json, const SaveRecord& record)
{
    // The keys are known to differ, so this skips the search that each insertion by key would make.
    Json::object_t map;
    map.reserve(record.kvData.size());
    for (const auto& [key, text] : record.kvData)
        map.emplace_back(key, text);

    json["FileName"] = record.FileName;
    json["NeedSaveFlag"] = record.NeedSaveFlag;
    record.WriteMembers(json);
    json["kvData"] = std::move(map);
}

// Entries are appended and the map is not cleared first, so this expects a fresh record.
// ReadMembers comes last because a subclass may store over entries of the map, as SettingUserData
// does.
void SaveRecord::Read(const Json& json)
{
    JsonUtil::Read(json, "FileName", FileName);
    JsonUtil::Read(json, "NeedSaveFlag", NeedSaveFlag);
    Json map = Json::object();
    JsonUtil::Read(json, "kvData", map);
    for (const auto& [key, value] : map.get_ref<Json::object_t&>()) {
        // A bare 12 becomes the text "12", and null the empty text. An array or object makes get
        // throw, which Parse catches.
        if (value.is_number() || value.is_boolean())
            kvData.push_back({key, value.dump()});
        else
            kvData.push_back({key, value.is_null() ? "" : value.get<std::string>()});
    }
    ReadMembers(json);
}

bool SaveRecord::Parse(std::string text, std::string_view key)
{
    // Text that starts with a brace is taken as plain JSON; other text is decrypted first.
    if (!text.starts_with('{'))
        text = SecretHelper::AESDecrypt(text);
    if (text.empty()) {
        LogInfo("=={} json is null", key);
        return false;
    }
    const auto json = JsonUtil::FromJson<Json>(text, key);
    if (!json)
        return false;
    // Well-formed JSON can still have members of the wrong type. The record may then be left
    // partly filled.
    try {
        Read(*json);
    } catch (const Json::exception& error) {
        JsonUtil::Detail::ReportReadFailure(key, error);
        return false;
    }
    // A save may come from an archive or a download, and this name becomes a path.
    if (!FileName.empty() && !IsPlainFileName(FileName))
        FileName = key;
    return true;
}

bool SaveRecord::ReadFromStore(std::string_view key)
{
    // Text still waiting to be written takes precedence over the stored one, and it alone decides
    // the result.
    if (auto pending = DataSaveHelper::PendingText(key))
        return Parse(std::move(*pending), key);

    const std::string text = KvData::GetString(key, "");
    if (!text.empty() && Parse(text, key))
        return true;

    // Reached when the store gave no text, or text that did not parse. If the size cannot be read,
    // file_size returns a value other than 0, so the file is set aside too.
    if (const auto file = FileOf(key)) {
        std::error_code error;
        if (fs::file_size(*file, error) == 0)
            LogInfo("The save file {} is empty", file->string());
        else
            SetAside(*file);
    }
    return false;
}

void SaveRecord::SaveData()
{
    const std::string key = DefaultFileName();
    DataSaveHelper::AddDataStr(key, JsonUtil::ToJson(*this, false, key));
}

// A linear search. The pointer goes into kvData, so it holds only until an entry is added or
// erased.
const std::string* SaveRecord::Find(std::string_view key) const
{
    const auto found = std::ranges::find(kvData, key, &Entry::key);
    return found != kvData.end() ? &found->text : nullptr;
}

bool SaveRecord::HaveKey(std::string_view key) const
{
    return Find(key) != nullptr;
}

std::string SaveRecord::GetString(std::string_view key, std::string_view defaultValue) const
{
    const std::string* text = Find(key);
    return text ? *text : std::string(defaultValue);
}

int SaveRecord::GetInt(std::string_view key, int defaultValue) const
{
    const std::string* text = Find(key);
    return text ? EngineExtensions::ToInt(*text) : defaultValue;
}

float SaveRecord::GetFloat(std::string_view key, float defaultValue) const
{
    const std::string* text = Find(key);
    return text ? EngineExtensions::ToFloat(*text) : defaultValue;
}

bool SaveRecord::GetBool(std::string_view key, bool defaultValue) const
{
    const std::string text = GetString(key);
    return text.empty() ? defaultValue : text != "0";
}

std::optional<std::vector<int>> SaveRecord::GetIntArray(std::string_view key) const
{
    return ParseArray(key, GetString(key), ParseInt);
}

std::optional<std::vector<float>> SaveRecord::GetFloatArray(std::string_view key) const
{
    return ParseArray(key, GetString(key), ParseFloat);
}

std::optional<std::vector<bool>> SaveRecord::GetBoolArray(std::string_view key) const
{
    return ParseArray(key, GetString(key), ParseBool);
}

// Overwrites in place, so a key keeps its position and is not entered twice, which to_json relies
// on.
void SaveRecord::Store(std::string_view key, std::string_view text)
{
    if (const auto found = std::ranges::find(kvData, key, &Entry::key); found != kvData.end())
        found->text = text;
    else
        kvData.push_back({std::string(key), std::string(text)});
}

void SaveRecord::SetString(std::string_view key, std::string_view text)
{
    Store(key, text);
    SaveData();
}

void SaveRecord::SetInt(std::string_view key, int value)
{
    SetString(key, fmt::to_string(value));
}

void SaveRecord::SetFloat(std::string_view key, float value)
{
    SetString(key, fmt::to_string(value));
}

void SaveRecord::SetBool(std::string_view key, bool value)
{
    SetString(key, value ? "1" : "0");
}

void SaveRecord::SetIntArray(std::string_view key, const std::vector<int>& values)
{
    SetString(key, ExtendMethods::GetString(values, ','));
}

void SaveRecord::SetFloatArray(std::string_view key, const std::vector<float>& values)
{
    SetString(key, ExtendMethods::GetString(values, ','));
}

void SaveRecord::SetBoolArray(std::string_view key, const std::vector<bool>& values)
{
    SetString(key, ExtendMethods::GetString(values, ','));
}

void SaveRecord::DeleteKey(std::string_view key)
{
    if (const auto found = std::ranges::find(kvData, key, &Entry::key); found != kvData.end())
        kvData.erase(found);
    // Saves even when the key was absent.
    SaveData();
}

} // namespace lk
