#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

// An empty optional is null in JSON.
template <class T>
struct nlohmann::adl_serializer<std::optional<T>> {
    static void to_json(auto& json, const std::optional<T>& value)
    {
        if (value)
            json = *value;
        else
            json = nullptr;
    }

    template <class Source>
    static void from_json(const Source& json, std::optional<T>& value)
    {
        value = json.is_null() ? std::nullopt : std::optional<T>(json.template get<T>());
    }
};

namespace lk {

using Json = nlohmann::ordered_json;

// Objects to and from JSON text. A type takes part through to_json(Json&, const T&) and from_json(const Json&, T&).
// This header is slow to compile: include it from source files.
namespace JsonUtil {

namespace Detail {
std::string ReportNoObject();
[[noreturn]] void ThrowWriteFailure(std::string_view fileName, const std::exception& error);
void ReportNoText();
void ReportReadFailure(std::string_view fileName, const std::exception& error);
void ReportCloneFailure(const std::exception& error);
} // namespace Detail

// Throws when the object cannot be written. The file name only appears in messages.
template <class T>
std::string ToJson(const T& obj, bool prettyPrint = false, std::string_view fileName = {},
                   bool isforceFormatNone = false)
{
    try {
        const Json json = obj;
        return json.is_null() ? Detail::ReportNoObject() : json.dump(prettyPrint && !isforceFormatNone ? 2 : -1);
    } catch (const std::exception& error) {
        Detail::ThrowWriteFailure(fileName, error);
    }
}

// None, after a log line, for an empty or unreadable text.
template <class T>
std::optional<T> FromJson(std::string_view json, std::string_view fileName = {})
{
    if (json.empty()) {
        Detail::ReportNoText();
        return std::nullopt;
    }
    try {
        if (const Json parsed = Json::parse(json); !parsed.is_null())
            return std::optional<T>(std::in_place, parsed.template get<T>());
    } catch (const std::exception& error) {
        Detail::ReportReadFailure(fileName, error);
    }
    return std::nullopt;
}

// For from_json: reads the member unless the object lacks it or holds null. Throws for anything but an object.
template <class T>
void Read(const Json& object, const std::string& name, T& member)
{
    const auto& members = object.get_ref<const Json::object_t&>();
    if (const auto found = members.find(name); found != members.end() && !found->second.is_null())
        member = found->second.template get<T>();
}

} // namespace JsonUtil

namespace EngineExtensions {

// A deep copy of what the object writes to JSON.
template <class T>
std::optional<T> CloneObj(const T& obj)
{
    try {
        return JsonUtil::FromJson<T>(JsonUtil::ToJson(obj));
    } catch (const std::exception& error) {
        JsonUtil::Detail::ReportCloneFailure(error);
        return std::nullopt;
    }
}

} // namespace EngineExtensions

} // namespace lk
