#pragma once

#include "core/storage/JsonUtil.h"
#include "engine/base/TypeName.h"

#include <cstdint>
#include <filesystem>
#include <mutex>

namespace lk {

// The back ends combine like flags. Default is the file back end.
enum class KvDataSaveType { Default = 1, PlayerPrefs = 2, Sql = 4, File = 8, NotSave = 100 };

namespace KvDataConfig {

KvDataSaveType saveType();
// Waits for a write in progress: after switching to NotSave, no record is written any more.
void SetSaveType(KvDataSaveType type);

std::filesystem::path fileSavePath();
void SetFileSavePath(const std::filesystem::path& folder);

// Held by whoever writes a record, so that writes of one key never overlap.
std::recursive_mutex& WriteLock();

} // namespace KvDataConfig

// The key-value store beneath the save records. In the file back end a key is the name of a file.
namespace KvData {

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetLong(std::string_view key, std::int64_t value);
void SetFloat(std::string_view key, float value);

// The default answers only when nothing is stored; a stored text that is no number reads as 0.
std::string GetString(std::string_view key, std::string_view defaultValue = {});
int GetInt(std::string_view key, int defaultValue = 0);
std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);

template <class T>
std::optional<T> GetString(std::string_view key)
{
    const std::string text = GetString(key, "");
    return text.empty() ? std::nullopt : JsonUtil::FromJson<T>(text, TypeName<T>());
}

// Asks the database and the preferences, never the files.
bool HasKey(std::string_view key);

} // namespace KvData

} // namespace lk
