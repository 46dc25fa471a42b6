/*
 * Opens an archive from a file or from bytes in memory, and unpacks one whole entry per Read while
 * holding the lock. Errors from libzip become std::runtime_error with its text.
 */
#include "engine/assets/ZipReader.h"

#include <zip.h>

namespace lk {

namespace {

class ZipError : public zip_error_t {
public:
    ZipError() { zip_error_init(this); }
    ZipError(const ZipError&) = delete;
    ~ZipError() { zip_error_fini(this); }
};

zip* Open(zip_source_t* source, ZipError& error)
{
    if (zip* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr)
        return archive;
    // Opening takes over the source only when it succeeds, so after a failure it must be freed
    // here.
    zip_source_free(source);
    throw std::runtime_error(zip_error_strerror(&error));
}

} // namespace

ZipReader ZipReader::FromFile(const std::filesystem::path& file)
{
    ZipReader reader;
    ZipError error;
    reader.m_Archive.reset(Open(zip_source_file_create(file.c_str(), 0, -1, &error), error));
    return reader;
}

ZipReader ZipReader::FromBytes(std::string bytes)
{
    ZipReader reader;
    ZipError error;
    // libzip reads this buffer without copying it, so the string sits on the heap and stays put
    // when the reader is moved.
    const std::string& kept = *(reader.m_Bytes = std::make_unique<std::string>(std::move(bytes)));
    reader.m_Archive.reset(Open(zip_source_buffer_create(kept.data(), kept.size(), 0, &error), error));
    return reader;
}

std::string ZipReader::Read(const std::string& entry) const
{
    const std::scoped_lock lock(*m_Reading);
    // Declared after the lock, so the entry is closed before another thread gets in.
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen(m_Archive.get(), entry.c_str(), 0),
                                                                  zip_fclose);
    if (!file)
        throw std::runtime_error(fmt::format("{}: {}", entry, zip_strerror(m_Archive.get())));

    // Read to the end, where the checksum is compared, rather than trust the size that the archive states.
    std::string bytes;
    std::array<char, 64 * 1024> block;
    // Zero is the end and a negative count an error. With full blocks, an entry of 150,000 bytes
    // comes as 65,536 twice and then 18,928.
    while (const zip_int64_t count = zip_fread(file.get(), block.data(), block.size())) {
        if (count < 0)
            throw std::runtime_error(fmt::format("{}: {}", entry, zip_file_strerror(file.get())));
        bytes.append(block.data(), count);
    }
    bytes.shrink_to_fit();
    return bytes;
}

void ZipReader::Close::operator()(zip* archive) const
{
    zip_discard(archive);
}

} // namespace lk
