#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

struct zip;

namespace lk {

// Reads the entries of a zip archive, from any thread. Any damage throws std::runtime_error.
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
    // An archive reads one entry at a time.
    std::unique_ptr<std::mutex> m_Reading = std::make_unique<std::mutex>();
    std::unique_ptr<zip, Close> m_Archive;
};

} // namespace lk
