#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lk {

// The list of one version of the table files.
struct ConfigFiles {
    struct FileItem {
        std::string name;
        std::string md5; // only ever compared
    };

    // None for a text that is empty or no such list.
    static std::optional<ConfigFiles> Parse(std::string_view json);

    const std::vector<FileItem>& Files(bool isProtobuf) const { return isProtobuf ? bytedata : data; }
    // The files that an older list lacks or has in another version; nothing unless this list is the newer one.
    std::vector<std::string> ChangedSince(const ConfigFiles& local, bool isProtobuf) const;

    std::vector<FileItem> data;     // the tables as JSON
    std::vector<FileItem> bytedata; // the tables as protobuf
    std::int64_t _time = 0;         // larger is newer
};

} // namespace lk
