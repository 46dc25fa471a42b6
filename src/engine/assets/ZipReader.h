#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct zip;

namespace lk {

// Reads the entries of a zip archive. Any damage throws std::runtime_error.
class ZipReader {
public:
    static ZipReader FromFile(const std::filesystem::path& file);
    static ZipReader FromBytes(std::string bytes);

    std::string Read(const std::string& entry) const;

private:
    struct Close {
        void operator()(zip* archive) const;
    };

    std::unique_ptr<std::string> m_Bytes;
    std::unique_ptr<zip, Close> m_Archive;
};

} // namespace lk
