#pragma once

#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>

#include <optional>
#include <string>
#include <string_view>

// Finds and decodes table files. T is a message of the schema; fields that the schema does not know are dropped.
namespace lk::ProtobufLoader {

namespace Detail {

using google::protobuf::Message;

bool ParseBytes(std::string_view bytes, Message& message);
bool LoadBytesFile(std::string_view fileName, Message& message);
bool LoadJsonFile(std::string_view fileName, Message& message);
void ParseJson(std::string_view json, Message& message);
void ParseJsonOrClear(std::string_view json, Message& message);

} // namespace Detail

// Reads the downloaded copy of a table if there is one, else the built-in file. No name means the message's own.
template <class T>
std::optional<T> Loader(std::string_view fileName = {})
{
    T message;
    return Detail::LoadBytesFile(fileName, message) ? std::optional(std::move(message)) : std::nullopt;
}

// None, after an error line, for damaged bytes.
template <class T>
std::optional<T> LoadBytes(std::string_view bytes)
{
    T message;
    return Detail::ParseBytes(bytes, message) ? std::optional(std::move(message)) : std::nullopt;
}

const google::protobuf::util::JsonParseOptions& GetJsonParser();

// From JSON. Bad text gives an error line and an empty message.
template <class T>
T Convert(std::string_view value)
{
    T message;
    Detail::ParseJsonOrClear(value, message);
    return message;
}

// From JSON. No text gives none; bad text throws.
template <class T>
std::optional<T> Convert_Json(std::string_view value)
{
    if (value.empty())
        return std::nullopt;
    T message;
    Detail::ParseJson(value, message);
    return message;
}

inline std::string _ToByteArray(const google::protobuf::Message& message)
{
    return message.SerializeAsString();
}

} // namespace lk::ProtobufLoader
