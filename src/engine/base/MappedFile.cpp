/*
 * Maps a whole file read-only for the life of the object, leaving the span empty when opening or
 * mapping fails.
 */
#include "engine/base/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace lk {

MappedFile::MappedFile(const std::filesystem::path& file)
{
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    const auto size = static_cast<std::size_t>(lseek(descriptor, 0, SEEK_END));
    // mmap refuses a length of zero, so an empty file also ends up without bytes.
    if (void* start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0); start != MAP_FAILED)
        m_Bytes = {static_cast<std::byte*>(start), size};
    // The mapping stays valid without the descriptor.
    close(descriptor);
}

MappedFile::~MappedFile()
{
    if (!m_Bytes.empty())
        munmap(m_Bytes.data(), m_Bytes.size());
}

void MappedFile::ReleasePages()
{
    madvise(m_Bytes.data(), m_Bytes.size(), MADV_DONTNEED);
}

} // namespace lk
