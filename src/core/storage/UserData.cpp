#include "core/storage/UserData.h"

#include "core/crypto/Crypto.h"
#include "core/storage/BackgroundFile.h"
#include "core/storage/FileUtil.h"
#include "core/storage/KvData.h"
#include "engine/base/Immortal.h"
#include "engine/base/Logging.h"
#include "engine/system/Device.h"
#include "engine/system/Settings.h"

#include <limits>

namespace lk {

static void to_json(Json& json, const UserData& record)
{
    json = {
        {"tkId", record.tkId},
        {"idName", record.idName},
        {"idNumber", record.idNumber},
        {"authID", record.authID},
        {"gameTotalTime", record.gameTotalTime},
    };
}

static void from_json(const Json& json, UserData& record)
{
    JsonUtil::Read(json, "tkId", record.tkId);
    JsonUtil::Read(json, "idName", record.idName);
    JsonUtil::Read(json, "idNumber", record.idNumber);
    JsonUtil::Read(json, "authID", record.authID);
    JsonUtil::Read(json, "gameTotalTime", record.gameTotalTime);
}

namespace {

std::string FileKey()
{
    return Settings::GetString("keys.fileKey");
}

std::optional<UserData> Parse(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    try {
        return JsonUtil::FromJson<UserData>(text.starts_with('{') ? text : *UserData::AesDecrypt_ECB(text, FileKey()));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string Encode(const UserData& record)
{
    return *UserData::AesEncrypt_ECB(JsonUtil::ToJson(record), FileKey());
}

std::filesystem::path Location()
{
    return Device::PersistentDataPath() / "zentor" / "zentor.data";
}

BackgroundFile& File()
{
    static Immortal<BackgroundFile> file;
    return *file;
}

// Saving is off once an archive is being restored, and the archive holds this file too.
void StartWriting(std::string text)
{
    if (KvDataConfig::saveType() != KvDataSaveType::NotSave)
        File().Write(Location(), std::move(text));
}

void Write(std::string text)
{
    StartWriting(std::move(text));
    UserData::FinishWriting();
}

} // namespace

std::shared_ptr<UserData> UserData::GetData(bool reload)
{
    static std::shared_ptr<UserData> userData;
    if (!userData || reload)
        userData = std::make_shared<UserData>(ParseData().value_or(UserData()));
    return userData;
}

std::optional<UserData> UserData::ParseData()
{
    const std::string text = FileUtil::ReadFileByPath(FilePath());
    std::optional<UserData> record = Parse(text);
    if (!record && !text.empty())
        LogWarning("{} is damaged; a new record takes its place", Location().string());
    return record;
}

std::filesystem::path UserData::FilePath()
{
    FinishWriting();
    return Location();
}

void UserData::FinishWriting()
{
    File().Finish();
}

std::optional<UserData> UserData::AdoptFile(const std::filesystem::path& downloaded)
{
    const std::string text = FileUtil::ReadFileByPath(downloaded);
    FileUtil::DeleteFileByPath(downloaded);
    std::optional<UserData> record = Parse(text);
    if (record)
        Write(text);
    return record;
}

void UserData::Save() const
{
    Write(Encode(*this));
}

void UserData::SetTkId(std::string value)
{
    tkId = std::move(value);
    Save();
}

void UserData::SetIDName(std::string value)
{
    idName = std::move(value);
    Save();
}

void UserData::SetIDNumber(std::string value)
{
    idNumber = std::move(value);
    Save();
}

void UserData::AddTotalTime(int num)
{
    if (num <= 0)
        return;
    gameTotalTime = std::min(gameTotalTime, std::numeric_limits<int>::max() - num) + num;
    StartWriting(Encode(*this));
}

std::optional<std::string> UserData::AesEncrypt_ECB(std::string_view str, std::string_view key)
{
    return Crypto::EncryptText(str, key, CipherMode::ECB);
}

std::optional<std::string> UserData::AesDecrypt_ECB(std::string_view str, std::string_view key)
{
    return Crypto::DecryptText(str, key, CipherMode::ECB);
}

} // namespace lk
