/*
 * Reads files or throws, and makes the short hashes used for keys and cache names.
 */
#include "pack/Files.h"

#include <fmt/ranges.h>
#include <openssl/sha.h>

namespace lk::pack {

std::string ReadFile(const std::filesystem::path& file)
{
    std::optional<std::string> bytes = ReadWholeFile(file);
    if (!bytes)
        throw std::runtime_error(fmt::format("{}: error: no such file", file.string()));
    return std::move(*bytes);
}

std::string Hash(std::string_view bytes)
{
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    // The first 16 of SHA-256's 32 bytes, two padded digits each: 0x0a becomes 0a.
    return fmt::format("{:02x}", fmt::join(std::span(digest).first<16>(), ""));
}

} // namespace lk::pack
