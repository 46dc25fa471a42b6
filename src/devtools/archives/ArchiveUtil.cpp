/*
 * Packs the persistent-data folder into an archive and unpacks one over it, with the UserFile
 * plug-in keeping the archives. Both jobs run asynchronously and end in a callback, and g_IsBusy
 * lets only one run at a time. A restore also turns saving off until it has failed or the game has
 * ended. Off Android the list is three fixed names, and backup, deletion and restore do nothing.
 */
#include "devtools/archives/ArchiveUtil.h"

#include "core/Log.h"
#include "core/Tools.h"
#include "core/extensions/TextExtensions.h"
#include "core/platform/Platform.h"
#include "core/storage/DataSaveHelper.h"
#include "core/storage/KvData.h"
#include "core/storage/UserData.h"
#include "core/storage/ZipHelper.h"
#include "data/records/GameDataMgr.h"
#include "engine/base/Logging.h"
#include "engine/system/Device.h"
#include "services/Plugins.h"
#include "services/android/UserFile.h"

namespace lk::ArchiveUtil {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view javaClass = "com.zentor.archive.UserFile";
// The only folder to leave out: neither the engine nor the ad layer keeps one of its own beside the saves.
constexpr const char* kZipFolder = "zip";

// Set just before a job starts and cleared when it ends, except after a successful restore, which
// exits the game.
bool g_IsBusy = false;

bool RefuseIfBusy()
{
    if (g_IsBusy)
        Log::w("ArchiveUtil", "Another backup or restore is still running");
    return g_IsBusy;
}

// A separator would lead out of the folder, and a comma would split the plug-in's list.
std::string FileNameFor(std::string name)
{
    if (name.empty())
        name = Tools::GetDateTime(Tools::GetNowTimeStamp()).ToString("yyyy-MM-dd-HH-mm-ss");
    // "a/b,c" becomes "a_b_c.zip".
    std::ranges::replace_if(name, [](char c) { return c == '/' || c == '\\' || c == ','; }, '_');
    return name + ".zip";
}

void OnZipped(const fs::path& zip, bool succeeded)
{
    g_IsBusy = false;
    // Only a complete zip goes to the plug-in. What a failed run left behind is deleted, and there
    // may be nothing to delete.
    if (succeeded)
        return GetClass().BakArchiv(zip);
    std::error_code neverMade;
    fs::remove(zip, neverMade);
}

// What changed while saving was off has been dropped on its way to the disk, so all of it is saved again.
void ResumeSaving(KvDataSaveType saveType)
{
    g_IsBusy = false;
    // The save type must be back before the saves below, or they would be dropped as well.
    KvDataConfig::SetSaveType(saveType);
    UserData::GetData()->Save();
    for (SaveRecord* record :
         std::initializer_list<SaveRecord*>{GameDataMgr::_SettingUserData.get(), GameDataMgr::_PhoneUserData.get(),
                                            GameDataMgr::_ChapterData.get(), GameDataMgr::_TipData.get()}) {
        // A record may be null, for instance when no chapter is loaded.
        if (record)
            record->SaveData();
    }
}

void OnUnzipped(bool succeeded, KvDataSaveType saveType)
{
    // Saving stays off on this path. The records in memory are still those from before the
    // restore, and saving them would overwrite the unpacked files.
    if (succeeded)
        return Tools::ExitGame();
    ResumeSaving(saveType);
    LogError("存档解压失败!");
}

} // namespace

UserFile& GetClass()
{
    static bool initialised = false;
    UserFile& androidCall = Plugins::Get<UserFile>();
    // The flag is set before init is tried, so a failed init is logged once and not repeated.
    // Callers get the plug-in either way.
    if (std::exchange(initialised, true))
        return androidCall;

    Log::i(fmt::format("===={}init", javaClass));
    try {
        androidCall.init("");
    } catch (const std::exception& error) {
        LogError("{}: {}", javaClass, error.what());
    }
    return androidCall;
}

bool CheckPermissions()
{
    return !Platform::IsAndroid() || GetClass().CheckPermissions();
}

std::vector<std::string> GetArchivList()
{
    if (!Platform::IsAndroid())
        return {"1", "2", "3"};
    Log::i("====CallStatic->GetArchivList");
    const std::string list = CheckPermissions() ? GetClass().GetArchivList() : "";
    return list.empty() ? std::vector<std::string>() : Split(list, ',');
}

void BakArchiv(const std::string& name)
{
    if (!Platform::IsAndroid())
        return;
    Log::i("====CallStatic->BakArchiv");
    if (!CheckPermissions() || RefuseIfBusy())
        return;

    const fs::path zip = Device::PersistentDataPath() / kZipFolder / FileNameFor(name);
    // Flushed before packing, so that the archive holds the latest saves.
    DataSaveHelper::Flush();
    g_IsBusy = true;
    // The zip is written inside the folder that is being packed, so its own folder is left out, or
    // the archive would take itself in.
    ZipHelper::AsyncZip(Device::PersistentDataPath(), zip, Unowned([zip](bool succeeded) { OnZipped(zip, succeeded); }),
                        {kZipFolder});
}

void DelArchiv(const std::string& fullPath)
{
    if (!Platform::IsAndroid())
        return;
    Log::i("====CallStatic->DelArchiv");
    GetClass().DelArchiv(fullPath);
}

void RecoverArchiv(const std::string& fullPath)
{
    if (!Platform::IsAndroid() || RefuseIfBusy())
        return;
    Log::i("====CallStatic->RecoverArchiv");

    // Remembered so that a failed restore can put it back.
    const KvDataSaveType saveType = KvDataConfig::saveType();
    // The flush must come before saving is turned off, since later writes do not reach the disk.
    DataSaveHelper::Flush();
    KvDataConfig::SetSaveType(KvDataSaveType::NotSave);
    g_IsBusy = true;
    try {
        // The plug-in may refuse the path by throwing. Nothing has been unpacked by then, so
        // saving resumes and the caller gets the exception.
        GetClass().RecoverArchiv(fullPath);
    } catch (const std::exception&) {
        ResumeSaving(saveType);
        throw;
    }
    ZipHelper::AsyncUnZip(fullPath, Device::PersistentDataPath(),
                          Unowned([saveType](bool succeeded, const std::string&) { OnUnzipped(succeeded, saveType); }));
}

} // namespace lk::ArchiveUtil
