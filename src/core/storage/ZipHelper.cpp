#include "core/storage/ZipHelper.h"

#include "core/Log.h"
#include "core/dispatch/Loom.h"
#include "engine/base/Files.h"

#include <zip.h>

namespace lk::ZipHelper {

namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

constexpr int kCompressionLevel = 9;

void Logs(std::string_view message)
{
    Log::w("ZipHelper", message);
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

void Check(const Archive& archive, bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error(zip_strerror(archive.get()));
}

Archive Open(const fs::path& file, int flags)
{
    int code = 0;
    Archive archive(zip_open(file.c_str(), flags, &code), &zip_discard);
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const std::string message = fmt::format("{}: {}", file.string(), zip_error_strerror(&error));
        zip_error_fini(&error);
        throw std::runtime_error(message);
    }
    return archive;
}

// Where an entry goes, relative to the target; none when it is to be skipped. A folder has no file name.
std::optional<fs::path> PlaceOf(std::string_view name, std::string_view filter)
{
    if (Contains(name, "__MACOSX") || Contains(name, ".DS_Store") || Contains(name, ".zip") || !Contains(name, filter))
        return std::nullopt;
    fs::path place = fs::path(name).lexically_normal();
    if (place.empty() || place.is_absolute() || place == "." || *place.begin() == "..")
        return std::nullopt;
    if (place.filename() == "Android")
        place.replace_filename("ZipAndroid");
    return place;
}

// The library checks the length and the checksum when the entry has been read to its end.
void CopyEntry(const Archive& archive, zip_uint64_t index, AtomicFile& output)
{
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive.get(), index, 0),
                                                                   &zip_fclose);
    Check(archive, entry != nullptr);
    std::array<char, 2048> block;
    while (const zip_int64_t count = zip_fread(entry.get(), block.data(), block.size())) {
        if (count < 0)
            throw std::runtime_error(zip_file_strerror(entry.get()));
        output.Write({block.data(), static_cast<std::size_t>(count)});
    }
    output.Close();
}

void Extract(const fs::path& zipPath, const fs::path& target, std::string_view filter)
{
    fs::create_directories(target);
    const Archive archive = Open(zipPath, ZIP_RDONLY);

    std::map<fs::path, AtomicFile> files;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        const char* name = zip_get_name(archive.get(), index, 0);
        Check(archive, name != nullptr);
        const std::optional<fs::path> place = PlaceOf(name, filter);
        if (!place)
            continue;
        const fs::path path = target / *place;
        if (!path.has_filename())
            fs::create_directories(path);
        else if (const auto [file, isNew] = files.try_emplace(path, path); isNew)
            CopyEntry(archive, index, file->second);
    }

    for (const auto& [path, file] : files) {
        if (fs::is_directory(path))
            throw fs::filesystem_error("Cannot unpack", path, make_error_code(std::errc::is_a_directory));
    }
    for (auto& [path, file] : files)
        file.Commit();
}

// The error, if there is one.
std::optional<std::string> UnZip_(const fs::path& zipPath, const fs::path& target, std::string_view filter)
{
    try {
        Extract(zipPath, target, filter);
        return std::nullopt;
    } catch (const std::exception& error) {
        Log::e(fmt::format("==解压错误:{}", error.what()));
        return error.what();
    }
}

// The content of the files to pack, by entry name.
std::map<std::string, std::string> Gather(const fs::path& folder, const fs::path& zipPath,
                                          const std::vector<std::string>& excludedFolders)
{
    std::map<std::string, std::string> files;
    for (fs::recursive_directory_iterator entry(folder), end; entry != end; ++entry) {
        const fs::path& path = entry->path();
        const std::string name = path.lexically_relative(folder);
        std::error_code noArchiveYet;
        if (entry->is_directory()) {
            if (std::ranges::find(excludedFolders, path.filename().string()) != excludedFolders.end())
                entry.disable_recursion_pending();
        } else if (!Contains(name, ".DS_Store") && !AtomicFile::IsUnfinished(path)
                   && !fs::equivalent(path, zipPath, noArchiveYet)) {
            if (std::optional<std::string> bytes = ReadWholeFile(path))
                files.emplace(name, std::move(*bytes));
        }
    }
    return files;
}

void Compress(const std::map<std::string, std::string>& files, const fs::path& zipPath)
{
    // The library writes no archive without entries; such an archive is only its end record.
    if (files.empty())
        return WriteFileAtomically(zipPath, std::string("PK\5\6"sv).append(18, '\0'));

    fs::create_directories(fs::absolute(zipPath).parent_path());
    Archive archive = Open(zipPath, ZIP_CREATE | ZIP_TRUNCATE);
    const std::time_t now = std::chrono::system_clock::to_time_t(Clock::Wall());
    for (const auto& [name, bytes] : files) {
        zip_source_t* source = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_GUESS);
        if (index < 0)
            zip_source_free(source);
        Check(archive, index >= 0
                           && zip_set_file_compression(archive.get(), index, ZIP_CM_DEFLATE, kCompressionLevel) == 0
                           && zip_file_set_mtime(archive.get(), index, now, 0) == 0);
    }
    // Closing writes a temporary file and renames it, and frees the archive when it succeeds.
    Check(archive, zip_close(archive.get()) == 0);
    std::ignore = archive.release();
}

bool ZipFile(const fs::path& folder, fs::path zipPath, const std::vector<std::string>& excludedFolders)
{
    try {
        if (folder.empty())
            throw std::invalid_argument("==要压缩的文件夹不能为空！");
        if (!fs::is_directory(folder))
            throw std::invalid_argument("==要压缩的文件夹不存在！");
        if (zipPath.empty())
            zipPath = (folder / "").parent_path().concat(".zip");
        Compress(Gather(folder, zipPath, excludedFolders), zipPath);
        return true;
    } catch (const std::exception& error) {
        Logs(error.what());
        return false;
    }
}

} // namespace

void AsyncUnZip(fs::path zipPath, fs::path targetDirectory, UnZipCallback callback, std::string filterFileName)
{
    Loom::RunTask([=] {
        Logs("==开始异步解压!");
        const std::optional<std::string> error = UnZip_(zipPath, targetDirectory, filterFileName);
        Loom::QueueOnMainThread(Unowned([=] { callback(!error, error.value_or("")); }));
    });
}

void UnZip(const fs::path& zipPath, const fs::path& targetDirectory, const UnZipCallback& callback)
{
    Logs("==开始主线程解压!");
    const std::optional<std::string> error = UnZip_(zipPath, targetDirectory, "");
    callback(!error, error.value_or(""));
}

void AsyncZip(fs::path folder, fs::path zipPath, Callback<bool> callback, std::vector<std::string> excludedFolders)
{
    Loom::RunTask([=] {
        Logs("==开始异步压缩!");
        Loom::QueueOnMainThread(callback, ZipFile(folder, zipPath, excludedFolders));
    });
}

} // namespace lk::ZipHelper
