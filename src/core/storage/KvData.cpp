/*
 * Stores every value as text in the back ends that the save type selects. A write goes to all of
 * them under the write lock; a read asks them in order and takes the first answer that differs
 * from the default. Numbers are turned into text on the way in and parsed on the way out, so the
 * back ends handle nothing but strings. The save type, the folder and the locks live in one Config
 * shared by all callers.
 */
#include "core/storage/KvData.h"

#include "core/extensions/TextExtensions.h"
#include "core/storage/FileUtil.h"
#include "core/storage/SqlMgr.h"
#include "engine/base/Immortal.h"
#include "engine/base/Logging.h"
#include "engine/system/Preferences.h"

#include <atomic>

namespace lk {

namespace {

namespace fs = std::filesystem;

// The save type is atomic because reads look at it without a lock. The write lock is recursive, so
// that a caller already holding it can call SetString, which takes it again. The folder has a lock
// of its own, so reading a record need not wait for a write in progress.
struct Config {
    std::atomic<KvDataSaveType> saveType = KvDataSaveType::Default;
    std::recursive_mutex writeLock;
    std::mutex folderLock;
    fs::path folder;
};

Config& TheConfig()
{
    static Immortal<Config> config;
    return *config;
}

std::optional<fs::path> FileOf(std::string_view key)
{
    fs::path folder = KvDataConfig::fileSavePath();
    if (folder.empty()) {
        LogError("未配置存档路径");
        return std::nullopt;
    }
    // The error code only keeps this call from throwing. If the folder could not be made, the
    // write that follows fails and logs the reason.
    std::error_code reportedByTheWrite;
    fs::create_directories(folder, reportedByTheWrite);
    return folder.concat("/").concat(key);
}

struct Backend {
    void (*write)(std::string_view key, std::string_view value);
    std::string (*read)(std::string_view key, std::string_view defaultValue);
};

constexpr Backend kFile = {
    [](std::string_view key, std::string_view value) {
        if (const auto file = FileOf(key))
            FileUtil::WriteFileByPath(*file, value);
    },
    [](std::string_view key, std::string_view defaultValue) {
        const auto file = FileOf(key);
        std::error_code missing;
        // The default stands for a missing file only. A file that exists but is empty or
        // unreadable gives an empty text.
        return file && fs::is_regular_file(*file, missing) ? FileUtil::ReadFileByPath(*file)
                                                           : std::string(defaultValue);
    },
};

constexpr Backend kSql = {
    [](std::string_view key, std::string_view value) { SqlMgr::Instance()->SetString(key, value); },
    [](std::string_view key, std::string_view defaultValue) {
        return SqlMgr::Instance()->GetString(key, defaultValue);
    },
};

constexpr Backend kPreferences = {&Preferences::SetString, &Preferences::GetString};

// In the order in which they are read. Only these combinations exist; any other selects nothing.
std::vector<Backend> SelectedBackends()
{
    // The file back end answers to both 1 and 8, so 12 (8 + 4) means the file and then the
    // database. NotSave is 100, which is 64 + 32 + 4: testing single bits would take it for Sql,
    // while here it falls to the default, and writes are dropped.
    switch (static_cast<int>(KvDataConfig::saveType())) {
    case 1:
    case 8:
    case 9:
        return {kFile};
    case 2:
        return {kPreferences};
    case 3:
    case 10:
        return {kFile, kPreferences};
    case 4:
        return {kSql};
    case 5:
    case 12:
        return {kFile, kSql};
    case 6:
        return {kSql, kPreferences};
    case 14:
        return {kFile, kSql, kPreferences};
    default:
        return {};
    }
}

} // namespace

KvDataSaveType KvDataConfig::saveType()
{
    return TheConfig().saveType;
}

void KvDataConfig::SetSaveType(KvDataSaveType type)
{
    std::scoped_lock lock(WriteLock());
    TheConfig().saveType = type;
}

fs::path KvDataConfig::fileSavePath()
{
    std::scoped_lock lock(TheConfig().folderLock);
    // The caller gets a copy, which stays valid after the lock is released.
    return TheConfig().folder;
}

void KvDataConfig::SetFileSavePath(const fs::path& folder)
{
    std::scoped_lock lock(TheConfig().folderLock);
    TheConfig().folder = folder;
}

std::recursive_mutex& KvDataConfig::WriteLock()
{
    return TheConfig().writeLock;
}

void KvData::SetString(std::string_view key, std::string_view value)
{
    // Taken before the back ends are selected, so the save type cannot change between the choice
    // and the last write.
    std::scoped_lock lock(KvDataConfig::WriteLock());
    for (const Backend& backend : SelectedBackends())
        backend.write(key, value);
}

void KvData::SetInt(std::string_view key, int value)
{
    SetString(key, fmt::to_string(value));
}

void KvData::SetLong(std::string_view key, std::int64_t value)
{
    SetString(key, fmt::to_string(value));
}

void KvData::SetFloat(std::string_view key, float value)
{
    SetString(key, fmt::to_string(value));
}

std::string KvData::GetString(std::string_view key, std::string_view defaultValue)
{
    for (const Backend& backend : SelectedBackends()) {
        // A back end has no separate sign for a missing key. It hands the default back, and that
        // sends the search on to the next one.
        if (std::string value = backend.read(key, defaultValue); value != defaultValue)
            return value;
    }
    return std::string(defaultValue);
}

int KvData::GetInt(std::string_view key, int defaultValue)
{
    // The default makes the same trip through text as a stored value: 5 becomes "5" and is parsed
    // back to 5.
    return EngineExtensions::ToInt(GetString(key, fmt::to_string(defaultValue)));
}

std::int64_t KvData::GetLong(std::string_view key, std::int64_t defaultValue)
{
    return EngineExtensions::ToLong(GetString(key, fmt::to_string(defaultValue)));
}

float KvData::GetFloat(std::string_view key, float defaultValue)
{
    return EngineExtensions::ToFloat(GetString(key, fmt::to_string(defaultValue)));
}

bool KvData::HasKey(std::string_view key)
{
    // The answer does not depend on the selected save type.
    return SqlMgr::Instance()->HasKey(key) || Preferences::HasKey(key);
}

} // namespace lk
