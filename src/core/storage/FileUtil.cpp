/*
 * Reads, writes, copies and deletes whole files. The writers of text come down to one
 * WriteFileByPath, which hands the bytes to WriteFileAtomically and turns an exception into a
 * warning and false; the shorter forms mostly just build the path. Folder work recurses through
 * CopyTree and DeleteAllFile over a listing taken in advance, and lets exceptions out to the
 * caller, except in CopyDir, which catches them. The calls share no state of their own.
 */
#include "core/storage/FileUtil.h"

#include "engine/base/Files.h"
#include "engine/base/Logging.h"
#include "engine/base/Utf8.h"
#include "engine/system/Device.h"

#include <vector>

namespace lk::FileUtil {

namespace {

namespace fs = std::filesystem;

// Unlike operator/, keeps a name that starts with a slash inside the folder.
Path Inside(Path folder, std::string_view name)
{
    // The folder /data and the name /a.txt give /data//a.txt, where operator/ would give /a.txt.
    return folder.concat("/").concat(name);
}

// Listed beforehand, because the callers change the folder.
std::vector<fs::directory_entry> Entries(const Path& folder)
{
    return {fs::directory_iterator(folder), fs::directory_iterator()};
}

void CopyTree(const Path& source, const Path& target, bool withFolders)
{
    // The listing comes before the target is made, so a missing source throws without leaving an
    // empty target behind, and a target directly inside the source is not copied into itself.
    const auto entries = Entries(source);
    fs::create_directories(target);
    for (const fs::directory_entry& entry : entries) {
        // Without withFolders a folder matches neither branch and is passed over.
        if (entry.is_directory() && withFolders)
            CopyTree(entry, target / entry.path().filename(), true);
        else if (!entry.is_directory() && !AtomicFile::IsUnfinished(entry))
            CopyFile(entry, target / entry.path().filename(), true);
    }
}

} // namespace

bool WriteFileByPath(const Path& filePath, std::string_view text)
{
    std::string excMsg;
    return WriteFileByPath(filePath, text, excMsg);
}

bool WriteFileByPath(const Path& filePath, std::string_view text, std::string& excMsg)
{
    // A message from an earlier call must not outlast a success.
    excMsg.clear();
    try {
        // A bare name such as a.txt is refused; the throw lands in the catch below and becomes a
        // warning and false.
        if (!filePath.has_parent_path())
            throw std::invalid_argument(fmt::format("Cannot write {}: the path names no folder", filePath.string()));
        WriteFileAtomically(filePath, text);
        return true;
    } catch (const std::exception& error) {
        excMsg = error.what();
        LogWarning("{}", excMsg);
        return false;
    }
}

bool WriteFileToByte(const Path& filePath, std::optional<std::string_view> data)
{
    // Absent data is a failure, but empty data is not: it writes an empty file.
    if (!data)
        LogWarning("Cannot write {}: there is no data", filePath.string());
    return data && WriteFileByPath(filePath, *data);
}

bool WriteFile(std::string_view filePath, std::string_view fileName, std::string_view text)
{
    // The path /a/b and the name c.txt make /a/bc.txt, so the path must bring its own separator.
    return WriteFileByPath(Path(filePath).concat(fileName), text);
}

std::string ReadFileByPath(const Path& filePath)
{
    try {
        return std::string(Utf8::WithoutByteOrderMark(ReadWholeFile(filePath).value_or("")));
    } catch (const std::exception& error) {
        LogWarning("{}", error.what());
        return {};
    }
}

std::optional<std::string> ReadFileByPathToByte(const Path& filePath)
{
    try {
        // Unlike ReadFileByPath, this keeps a byte-order mark, tells an empty file from a missing
        // one, and logs nothing on failure.
        return ReadWholeFile(filePath);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void DeleteFileByPath(const Path& path)
{
    try {
        if (fs::is_regular_file(path))
            fs::remove(path);
    } catch (const std::exception& error) {
        LogWarning("{}", error.what());
    }
}

bool WriteFile(std::string_view fileName, std::string_view text)
{
    return WriteFileByPath(Inside(Device::PersistentDataPath(), fileName), text);
}

std::string ReadFile(std::string_view fileName)
{
    return ReadFileByPath(Inside(Device::PersistentDataPath(), fileName));
}

void DeleteFile(std::string_view fileName)
{
    DeleteFileByPath(Inside(Device::PersistentDataPath(), fileName));
}

void WriteFileInProject(std::string_view fielName, std::string_view text)
{
    WriteFileByPath(Inside(fs::current_path(), fielName), text);
}

std::string ReadFileInProject(std::string_view fielName)
{
    return ReadFileByPath(Inside(fs::current_path(), fielName));
}

void DeleteDirectory(const Path& directoryPath, bool isDeleteRoot)
{
    // Keeping the root goes through DeleteAllFile and its exception for Android/res; removing the
    // root takes everything with it.
    if (!isDeleteRoot)
        DeleteDirAllFiles(directoryPath, true);
    else if (fs::is_directory(directoryPath))
        fs::remove_all(directoryPath);
}

void DeleteDirAllFiles(const Path& directoryPath, bool isDeleteChildDirectory)
{
    if (fs::is_directory(directoryPath))
        DeleteAllFile(directoryPath, isDeleteChildDirectory);
}

void DeleteAllFile(const Path& dir, bool deleteDir)
{
    for (const fs::directory_entry& entry : Entries(dir)) {
        const Path& path = entry.path();
        // A link to a folder also counts as a directory, so links are tested first: the link goes
        // and the contents behind it stay.
        if (entry.is_symlink() || !entry.is_directory()) {
            fs::remove(path);
        } else if (deleteDir && !(path.filename() == "res" && path.parent_path().filename() == "Android")) {
            DeleteAllFile(path, true);
            // A folder that still holds a spared Android/res is not empty, and removing it would
            // throw.
            if (fs::is_empty(path))
                fs::remove(path);
        }
    }
}

void CopyFolder(const Path& sourcePath, const Path& destPath, bool copyChildFolder)
{
    if (fs::is_directory(sourcePath))
        CopyTree(sourcePath, destPath, copyChildFolder);
}

void CopyFile(const Path& sourceFileName, const Path& destFileName, bool overwrite)
{
    if (destFileName.has_parent_path())
        fs::create_directories(destFileName.parent_path());
    // A missing source ends the call quietly, even when overwriting is forbidden and the target
    // exists.
    const std::optional<std::string> bytes = ReadWholeFile(sourceFileName);
    if (!bytes)
        return;
    if (!overwrite && fs::exists(destFileName))
        throw fs::filesystem_error("Cannot copy", sourceFileName, destFileName,
                                   make_error_code(std::errc::file_exists));
    WriteFileAtomically(destFileName, *bytes);
}

void CopyDir(const Path& srcPath, const Path& aimPath)
{
    try {
        // The source is not checked first: if it is missing, the listing throws and ends in the
        // info line. Files copied before a failure stay.
        CopyTree(srcPath, aimPath, true);
    } catch (const std::exception&) {
        LogInfo("无法复制!");
    }
}

} // namespace lk::FileUtil
