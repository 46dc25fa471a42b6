/*
 * Keeps archives as plain zip files in one folder and passes their paths around as text. BakArchiv
 * moves a finished zip in, GetArchivList names what is there, and the paths it gives come back to
 * DelArchiv and RecoverArchiv, which both check them through OwnArchive.
 */
#include "desktop/device/ArchiveFolder.h"

#include "core/extensions/TextExtensions.h"
#include "engine/base/Logging.h"
#include "engine/system/Device.h"

#include <unistd.h>

#include <set>

namespace lk {

namespace {

namespace fs = std::filesystem;

fs::path Folder()
{
    return Device::DataFolder() / "archives";
}

// The list is separated by commas, so it cannot carry a path that holds one.
bool FitsInList(const fs::path& path)
{
    return path.native().find(',') == std::string::npos;
}

fs::path OwnArchive(const fs::path& path)
{
    // The parent is compared as written, without resolving it, so "archives/../x.zip" is refused.
    if (path.parent_path() != Folder() || path.extension() != ".zip")
        throw std::runtime_error(path.string() + " is not an archive");
    return path;
}

} // namespace

bool ArchiveFolder::CheckPermissions()
{
    std::error_code ignored;
    // A failure here needs no handling, because access() below decides whether the folder is
    // usable.
    fs::create_directories(Folder(), ignored);
    const bool usable = FitsInList(Folder()) && access(Folder().c_str(), R_OK | W_OK | X_OK) == 0;
    if (!usable)
        LogWarning("Archives cannot be kept in {}", Folder().string());
    return usable;
}

std::string ArchiveFolder::GetArchivList()
{
    // The set gives the sorted order. If the folder cannot be read, the iterator starts at its end
    // and the list is empty.
    std::set<std::string> archives;
    std::error_code noFolder;
    for (const fs::directory_entry& entry : fs::directory_iterator(Folder(), noFolder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".zip" && FitsInList(entry.path()))
            archives.insert(entry.path());
    }
    return ExtendMethods::GetString(archives, ',');
}

void ArchiveFolder::BakArchiv(const std::string& zipPath)
{
    fs::create_directories(Folder());
    // "a,b.zip" is stored as "a，b.zip" with a full-width comma, or FitsInList would hide it from
    // the list.
    fs::rename(zipPath, Folder() / ReplaceAll(fs::path(zipPath).filename().string(), ",", "，"));
}

void ArchiveFolder::DelArchiv(const std::string& fullPath)
{
    fs::remove(OwnArchive(fullPath));
}

void ArchiveFolder::RecoverArchiv(const std::string& fullPath)
{
    if (!fs::is_regular_file(OwnArchive(fullPath)))
        throw std::runtime_error("The archive " + fullPath + " is gone");
}

} // namespace lk
