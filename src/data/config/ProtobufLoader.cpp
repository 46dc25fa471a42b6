/*
 * Decodes table messages from bytes or JSON, preferring a downloaded file to the built-in one.
 * LoadBytesFile and LoadJsonFile make that choice through Downloaded and BuiltIn, while the parse
 * functions work on data that the caller already holds. The choice depends on CheckNewConfig:
 * until its Check has run, IsLocalNew is false and a downloaded file wins.
 */
#include "data/config/ProtobufLoader.h"

#include "core/storage/FileUtil.h"
#include "data/Stopwatch.h"
#include "data/config/CheckNewConfig.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Logging.h"

namespace lk::ProtobufLoader {
namespace {

std::optional<std::string> Downloaded(std::string_view fileName, std::string_view extension)
{
    const CheckNewConfig& update = *CheckNewConfig::Instance();
    // Built-in tables that are newer must win, even over a downloaded file that is still on disk.
    if (update.IsLocalNew)
        return std::nullopt;
    return FileUtil::ReadFileByPathToByte(update._savePath() / fmt::format("{}{}", fileName, extension));
}

std::optional<std::string> BuiltIn(std::string_view folder, std::string_view fileName)
{
    const auto resource = Resources::Load<TextAsset>(fmt::format("cfg_data/{}/{}", folder, fileName));
    return resource ? std::optional(resource->Bytes()) : std::nullopt;
}

} // namespace

bool Detail::ParseBytes(std::string_view bytes, Message& message)
{
    if (!message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        LogError("These {} bytes are not a {} message", bytes.size(), message.GetTypeName());
        return false;
    }
    // Unknown fields would otherwise stay in the message, count in comparisons and be written out
    // again by _ToByteArray.
    message.DiscardUnknownFields();
    return true;
}

bool Detail::LoadBytesFile(std::string_view fileName, Message& message)
{
    // The schema has no package, so the type name is the bare file name, such as TipConfig.
    const std::string name = fileName.empty() ? message.GetTypeName() : std::string(fileName);
    auto bytes = Downloaded(name, ".bytes");
    if (!bytes)
        bytes = BuiltIn("cfg_bytesdata", name);
    return bytes && ParseBytes(*bytes, message);
}

bool Detail::LoadJsonFile(std::string_view fileName, Message& message)
{
    std::string json = Downloaded(fileName, ".json").value_or("");
    // An empty download counts as missing here, unlike in LoadBytesFile, where zero bytes are a
    // valid message without rows.
    if (json.empty())
        json = BuiltIn("cfg_jsondata", fileName).value_or("");
    return google::protobuf::util::JsonStringToMessage(json, &message, GetJsonParser()).ok();
}

void Detail::ParseJson(std::string_view json, Message& message)
{
    const auto status = google::protobuf::util::JsonStringToMessage(std::string(json), &message, GetJsonParser());
    if (!status.ok())
        throw std::runtime_error(status.ToString());
}

void Detail::ParseJsonOrClear(std::string_view json, Message& message)
{
    if (json.empty())
        return;
    try {
        const Stopwatch stopwatch;
        ParseJson(json, message);
        LogInfo(":FromProtoBuf total: {} ms", stopwatch.ElapsedMilliseconds());
    } catch (const std::exception& error) {
        LogError("{}", error.what());
        // A failed parse may have filled some fields already, so clearing them keeps a half-read
        // message from the caller.
        message.Clear();
    }
}

const google::protobuf::util::JsonParseOptions& GetJsonParser()
{
    static const auto jsonParser = [] {
        google::protobuf::util::JsonParseOptions options;
        // JSON with columns that the schema lacks still loads, in line with the dropped fields of
        // the bytes form.
        options.ignore_unknown_fields = true;
        return options;
    }();
    return jsonParser;
}

} // namespace lk::ProtobufLoader
