#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lk {

// Writes a file beside its target and swaps it in on Commit, so that whatever happens to the process or the disk the
// target is whole: the old file or the new one. Missing folders are created. Failures throw std::system_error.
class AtomicFile {
public:
    explicit AtomicFile(std::filesystem::path target);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    void Write(std::string_view bytes);
    // Brings the content to the disk without touching the target yet, for swapping in several files together.
    void Close();
    void Commit();

    // Whether the path is that of a file still being written, or left behind by a killed process.
    static bool IsUnfinished(const std::filesystem::path& file);

private:
    [[noreturn]] void Fail() const;

    std::filesystem::path m_Target;
    std::string m_Temporary;
    int m_Descriptor = -1;
};

// An advisory lock on a file, held for as long as this object lives. The kernel drops it with the process however
// that ends, so a killed holder leaves nothing to clear away.
class FileLock {
public:
    // Creates the file and its folders when missing. Failures other than another holder throw std::system_error.
    explicit FileLock(const std::filesystem::path& file);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // False when another holder had it first.
    bool IsHeld() const { return m_Descriptor >= 0; }

private:
    int m_Descriptor = -1;
};

void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// None when there is no such file. Any other failure throws std::system_error.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

} // namespace lk
