/*
 * Writes files by way of a temporary neighbour, locks files between processes, and reads whole
 * files into strings. An AtomicFile goes through Write, Close and Commit; Commit calls Close
 * itself, and an object destroyed before it has committed removes its temporary file. System call
 * failures become std::system_error, apart from a lock held elsewhere and a file that is not
 * there, which callers see as ordinary results.
 */
#include "engine/base/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <system_error>
#include <utility>

namespace lk {

namespace {

constexpr std::string_view kUnfinishedSuffix = ".unfinished";

} // namespace

AtomicFile::AtomicFile(std::filesystem::path target)
    : m_Target(std::move(target))
    , m_Temporary((m_Target.parent_path() / ".XXXXXX").concat(kUnfinishedSuffix))
{
    if (m_Target.has_parent_path())
        std::filesystem::create_directories(m_Target.parent_path());
    // mkostemps fills in the six X's in place, so m_Temporary then holds the real name. It needs
    // the suffix length to find them.
    m_Descriptor = mkostemps(m_Temporary.data(), kUnfinishedSuffix.size(), O_CLOEXEC);
    if (m_Descriptor < 0)
        Fail();
}

AtomicFile::~AtomicFile()
{
    if (m_Descriptor >= 0)
        close(m_Descriptor);
    // Commit empties the name, so only an uncommitted file is deleted here.
    if (!m_Temporary.empty())
        unlink(m_Temporary.c_str());
}

void AtomicFile::Write(std::string_view bytes)
{
    // write may take fewer bytes than offered, so the rest is offered again; an interrupted call
    // is simply repeated.
    while (!bytes.empty()) {
        const ssize_t written = write(m_Descriptor, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(written);
        else if (errno != EINTR)
            Fail();
    }
}

void AtomicFile::Close()
{
    // The descriptor becomes -1 before the result of close is known, so nothing closes it twice
    // and a second Close does nothing. If fdatasync fails, the destructor still closes it.
    if (m_Descriptor >= 0 && (fdatasync(m_Descriptor) != 0 || close(std::exchange(m_Descriptor, -1)) != 0))
        Fail();
}

void AtomicFile::Commit()
{
    Close();
    // Both names share a folder, so the rename stays within one file system and replaces the
    // target in one step.
    if (std::rename(m_Temporary.c_str(), m_Target.c_str()) != 0)
        Fail();
    m_Temporary.clear();
}

bool AtomicFile::IsUnfinished(const std::filesystem::path& file)
{
    return file.native().ends_with(kUnfinishedSuffix);
}

void AtomicFile::Fail() const
{
    // Copied first, because building the message may change errno.
    const int error = errno;
    throw std::system_error(error, std::generic_category(), "Cannot write " + m_Target.string());
}

FileLock::FileLock(const std::filesystem::path& file)
{
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot open " + file.string());
    int result = 0;
    while ((result = flock(descriptor, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {}
    if (result == 0) {
        m_Descriptor = descriptor;
        return;
    }
    const int error = errno;
    close(descriptor);
    // EWOULDBLOCK means that another holder has the lock: the descriptor stays -1 and IsHeld
    // answers false.
    if (error != EWOULDBLOCK)
        throw std::system_error(error, std::generic_category(), "Cannot lock " + file.string());
}

FileLock::~FileLock()
{
    if (m_Descriptor >= 0)
        close(m_Descriptor);
}

void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes)
{
    AtomicFile output(file);
    output.Write(bytes);
    output.Commit();
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> input(std::fopen(file.c_str(), "rbe"), &std::fclose);
    std::string bytes;
    if (input) {
        std::array<char, 1 << 16> block;
        while (!std::feof(input.get()) && !std::ferror(input.get()))
            bytes.append(block.data(), std::fread(block.data(), 1, block.size(), input.get()));
        if (!std::ferror(input.get()))
            return bytes;
    }
    const int error = errno;
    // A folder can be opened for reading but fails at the first read with EISDIR, so it counts as
    // no file.
    if (error == ENOENT || error == ENOTDIR || error == EISDIR)
        return std::nullopt;
    throw std::system_error(error, std::generic_category(), "Cannot read " + file.string());
}

} // namespace lk
