#include "pack/Files.h"

#include <fmt/ranges.h>
#include <openssl/sha.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

namespace lk::pack {

std::string ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error(fmt::format("{}: error: cannot be read", file.string()));
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

std::filesystem::path TemporaryBeside(const std::filesystem::path& file)
{
    static std::atomic<int> count;
    return fmt::format("{}.{}-{}.tmp", file.string(), getpid(), ++count);
}

void WriteAtomically(const std::filesystem::path& file, std::string_view bytes)
{
    const std::filesystem::path temporary = TemporaryBeside(file);
    std::ofstream out(temporary, std::ios::binary);
    out << bytes;
    out.close();
    if (!out) {
        std::filesystem::remove(temporary);
        throw std::runtime_error(fmt::format("{}: error: cannot be written", file.string()));
    }
    std::filesystem::rename(temporary, file);
}

std::string Hash(std::string_view bytes)
{
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(std::span(digest).first<16>(), ""));
}

} // namespace lk::pack
