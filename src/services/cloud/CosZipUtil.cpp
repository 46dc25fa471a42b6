#include "services/cloud/CosZipUtil.h"

#include "core/Log.h"
#include "core/extensions/TextExtensions.h"
#include "core/storage/DataSaveHelper.h"
#include "core/storage/FileUtil.h"
#include "core/storage/ZipHelper.h"
#include "engine/base/Logging.h"
#include "services/cloud/CosAnalytics.h"
#include "services/cloud/CosConst.h"
#include "services/cloud/CosMgr.h"

namespace lk::CosZipUtil {

namespace {

namespace fs = std::filesystem;

// A series of renames that is undone unless it is committed. Whatever it replaces waits in the bin until then.
class Swap {
public:
    explicit Swap(fs::path bin)
        : m_Bin(std::move(bin))
    {
    }
    Swap(const Swap&) = delete;
    Swap& operator=(const Swap&) = delete;

    ~Swap()
    {
        for (std::error_code ignored; !m_Moves.empty(); m_Moves.pop_back())
            fs::rename(m_Moves.back().second, m_Moves.back().first, ignored);
    }

    void Remove(const fs::path& path)
    {
        if (fs::exists(path))
            Move(path, m_Bin / std::to_string(m_Moves.size()));
    }

    void Replace(const fs::path& target, const fs::path& with)
    {
        Remove(target);
        Move(with, target);
    }

    void Commit() { m_Moves.clear(); }

private:
    void Move(const fs::path& from, const fs::path& to)
    {
        fs::create_directories(to.parent_path());
        fs::rename(from, to);
        m_Moves.emplace_back(from, to);
    }

    fs::path m_Bin;
    std::vector<std::pair<fs::path, fs::path>> m_Moves;
};

template <class Iterator = fs::directory_iterator>
std::vector<fs::directory_entry> Entries(const fs::path& folder)
{
    if (!fs::is_directory(folder))
        return {};
    return {Iterator(folder), Iterator()};
}

template <class Work>
bool Succeeds(Work work)
{
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        LogWarning("==[CosZipUtil]:{}", error.what());
        return false;
    }
}

bool Discard(const fs::path& folder)
{
    return Succeeds([&] { fs::remove_all(folder); });
}

void Stage(const fs::path& source, const fs::path& staging)
{
    DataSaveHelper::Flush();
    fs::remove_all(staging);
    fs::create_directories(staging);
    FileUtil::CopyFolder(source, staging, source != Device::PersistentDataPath());
    FileUtil::CopyFolder(Device::PersistentDataPath(), staging, false);
}

void Restore(const fs::path& unpacked, const fs::path& scratch)
{
    const fs::path home = Device::PersistentDataPath();
    // A save that is still queued would otherwise land on top of the restored one.
    DataSaveHelper::Flush();
    fs::remove_all(scratch);

    Swap swap(scratch / "replaced");
    for (const std::string_view folder : {"Data", "db"}) {
        for (const fs::directory_entry& entry : Entries(unpacked)) {
            if (entry.is_directory() && ToLower(entry.path().filename().string()) == ToLower(folder)) {
                FileUtil::CopyFolder(entry, scratch / folder, true);
                swap.Replace(home / "zentor" / folder, scratch / folder);
            }
        }
    }
    for (const fs::directory_entry& entry : Entries(home)) {
        if (!entry.is_directory())
            swap.Remove(entry);
    }
    for (const fs::directory_entry& entry : Entries(home / "Backup"))
        swap.Remove(entry);
    for (const fs::directory_entry& entry : Entries<fs::recursive_directory_iterator>(unpacked)) {
        if (!entry.is_directory())
            swap.Replace(home / entry.path().lexically_relative(unpacked), entry);
    }
    swap.Commit();
}

} // namespace

void ZipData(Callback<bool> callback, bool isLog)
{
    const std::optional<CosArgsConfig>& config = CosMgr::Instance()->Config();
    if (!config)
        return callback(false);

    const fs::path zip =
        isLog ? CosConst::putlogPath() / CosConst::putlogFileName : CosConst::putdataPath() / CosConst::putdataFileName;
    const fs::path staging = zip.parent_path() / "waitzipfolder";
    const fs::path source = isLog ? Device::PersistentDataPath() / "zentor" / "CrashLog" : config->dataPath;
    const auto finish = [=](bool zipped) {
        Logs(zipped ? "== 压缩成功" : "== 压缩失败");
        Discard(staging);
        if (std::error_code unreadable; !zipped || fs::file_size(zip, unreadable) > kMaxZipBytes)
            return callback(false);
        TestZipFile(zip, callback);
    };
    if (Succeeds([&] { Stage(source, staging); }))
        ZipHelper::AsyncZip(staging, zip, Unowned(finish));
    else
        finish(false);
}

void TestZipFile(const fs::path& zipPath, Callback<bool> callback)
{
    Logs("== 开始测试解压");
    const fs::path trial = CosConst::path() / "testzip";
    ZipHelper::AsyncUnZip(zipPath, trial, Unowned([=](bool unzipped, const std::string&) {
                              Discard(trial);
                              if (unzipped)
                                  Logs("==测试解压完成!:" + zipPath.string());
                              callback(unzipped);
                          }));
}

void UnZipData(Callback<bool> callback, bool move)
{
    const fs::path zip = CosConst::downlocalDir() / CosConst::localFileName;
    const fs::path unpacked = CosConst::downlocalDir() / "temp";
    const fs::path scratch = CosConst::downlocalDir() / "swap";
    if (!Discard(unpacked))
        return callback(false);

    ZipHelper::AsyncUnZip(zip, unpacked, Unowned([=](bool unzipped, const std::string& error) {
                              if (!unzipped) {
                                  CosAnalytics::CosExc("UnZipData", error);
                                  return callback(false);
                              }
                              Logs("==解压完成!:" + zip.string());
                              if (!move)
                                  return callback(true);
                              const bool restored = Succeeds([&] { Restore(unpacked, scratch); });
                              if (restored) {
                                  Discard(unpacked);
                                  Discard(scratch);
                              }
                              callback(restored);
                          }));
}

void Logs(std::string_view message)
{
    Log::i(fmt::format("==[CosZipUtil]:{}", message));
}

} // namespace lk::CosZipUtil
