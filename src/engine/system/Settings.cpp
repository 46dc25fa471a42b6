/*
 * Answers look-ups by dotted path in one JSON tree, which starts as the compiled-in defaults and
 * is changed by overlays. The typed getters go through Get to GetJson, which copies the value out
 * under the lock; conversion and error logging then run without it. Overlay checks the whole patch
 * before it merges, both under that lock, so a reader sees the tree either before or after.
 */
#include "engine/system/Settings.h"

#include "engine/base/Files.h"
#include "engine/base/Immortal.h"
#include "engine/base/Logging.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <mutex>

namespace lk::Settings {

namespace {

using Json = nlohmann::ordered_json;

// The included text completes this initializer, so it must be a string expression in C++.
constexpr std::string_view kDefaults =
#include <DefaultSettings.inc>
    ;

struct SettingsState {
    std::mutex mutex;
    Json values = Json::parse(kDefaults);
};

SettingsState& State()
{
    static Immortal<SettingsState> state;
    return *state;
}

template <class T>
T Get(std::string_view path, T fallback)
{
    const Json value = GetJson(path);
    try {
        return value.is_null() ? fallback : value.get<T>();
    } catch (const Json::exception& error) {
        LogError("The setting {} cannot be used: {}", path, error.what());
        return fallback;
    }
}

void CheckTypes(const Json& current, const Json& overlay, const std::string& prefix)
{
    for (const auto& [name, value] : overlay.items()) {
        const auto known = current.find(name);
        if (known == current.end() || known->is_null() || value.is_null())
            continue;
        // Integers and floats are both named "number", so 1 may become 1.5, while the string "1"
        // is refused. Elements of arrays are not compared.
        if (std::string_view(known->type_name()) != value.type_name())
            throw std::runtime_error(fmt::format("{}{} must be of type {}", prefix, name, known->type_name()));
        if (value.is_object())
            CheckTypes(*known, value, prefix + name + ".");
    }
}

} // namespace

std::string GetString(std::string_view path, std::string_view fallback)
{
    return Get(path, std::string(fallback));
}

int GetInt(std::string_view path, int fallback)
{
    return Get(path, fallback);
}

float GetFloat(std::string_view path, float fallback)
{
    return Get(path, fallback);
}

bool GetBool(std::string_view path, bool fallback)
{
    return Get(path, fallback);
}

std::vector<std::string> GetStrings(std::string_view path)
{
    return Get(path, std::vector<std::string>());
}

Json GetJson(std::string_view path)
{
    std::scoped_lock lock(State().mutex);
    const Json* value = &State().values;
    while (!path.empty()) {
        // "build.privacyUrl" gives "build", then "privacyUrl". The last step would remove 11
        // characters where 10 are left, hence the min. An empty path returns the whole tree.
        const std::string name(path.substr(0, path.find('.')));
        const auto member = value->find(name);
        // On a value that is not an object find() gives end(), so a path that leads through a
        // plain value counts as missing.
        if (member == value->end())
            return nullptr;
        value = &*member;
        path.remove_prefix(std::min(name.size() + 1, path.size()));
    }
    return *value;
}

void Overlay(std::string_view json)
{
    const Json overlay = Json::parse(json);
    // Merging anything but an object would replace the whole tree.
    if (!overlay.is_object())
        throw std::runtime_error("settings must be a JSON object");

    std::scoped_lock lock(State().mutex);
    CheckTypes(State().values, overlay, "");
    State().values.merge_patch(overlay);
}

void OverlayFile(const std::filesystem::path& file)
{
    try {
        const std::optional<std::string> text = ReadWholeFile(file);
        if (!text)
            throw std::runtime_error("there is no such file");
        Overlay(*text);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("Cannot use the settings {}: {}", file.string(), error.what()));
    }
}

} // namespace lk::Settings
