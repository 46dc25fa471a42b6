/*
 * Decodes a list of table files and works out which files differ between two lists. A list carries
 * the JSON and the protobuf files side by side, and isProtobuf picks the same kind from both.
 */
#include "data/config/ConfigFiles.h"

#include "core/storage/JsonUtil.h"

namespace lk {

static void from_json(const Json& json, ConfigFiles::FileItem& file)
{
    JsonUtil::Read(json, "name", file.name);
    JsonUtil::Read(json, "md5", file.md5);
}

static void from_json(const Json& json, ConfigFiles& list)
{
    JsonUtil::Read(json, "data", list.data);
    JsonUtil::Read(json, "bytedata", list.bytedata);
    JsonUtil::Read(json, "_time", list._time);
}

std::optional<ConfigFiles> ConfigFiles::Parse(std::string_view json)
{
    return json.empty() ? std::nullopt : JsonUtil::FromJson<ConfigFiles>(json, "configfiles");
}

std::vector<std::string> ConfigFiles::ChangedSince(const ConfigFiles& local, bool isProtobuf) const
{
    std::vector<std::string> names;
    // Lists of equal time count as the same version, whatever their md5 values are.
    if (_time <= local._time)
        return names;
    const auto& known = local.Files(isProtobuf);
    for (const FileItem& file : Files(isProtobuf)) {
        const auto same = std::ranges::find(known, file.name, &FileItem::name);
        // Local files a:1 and b:2 against a newer a:1, b:3 and c:4 give b and c.
        if (same == known.end() || same->md5 != file.md5)
            names.push_back(file.name);
    }
    return names;
}

} // namespace lk
