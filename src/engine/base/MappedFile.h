#pragma once

#include <cstddef>
#include <filesystem>
#include <span>

namespace lk {

// A file that is read as memory. It has no bytes if it cannot be opened.
class MappedFile {
public:
    explicit MappedFile(const std::filesystem::path& file);
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    std::span<const std::byte> Bytes() const { return m_Bytes; }
    // Hands the pages read so far back to the system, which brings back those that are read again.
    void ReleasePages();

private:
    std::span<std::byte> m_Bytes;
};

} // namespace lk
