/*
 * Keeps the preferences as a JSON object in memory and writes the file after each change. Every
 * call enters through WithStore, which locks the store, loads it anew if the data folder has
 * changed, and runs the given function under the lock, file writing included. Getters test the
 * stored type before converting.
 */
#include "engine/system/Preferences.h"

#include "engine/base/Files.h"
#include "engine/base/Immortal.h"
#include "engine/base/Logging.h"
#include "engine/system/Device.h"

#include <nlohmann/json.hpp>

#include <mutex>

namespace lk::Preferences {

namespace {

using Json = nlohmann::json;

struct Store {
    std::recursive_mutex mutex;
    std::filesystem::path folder;
    Json values;

    std::filesystem::path File() const { return folder / "preferences.json"; }

    void Load()
    {
        values = Json::object();
        try {
            // A missing file leaves the empty object set above. Valid JSON that is not an object,
            // such as [1], makes get() throw and is treated as damaged too.
            if (const std::optional<std::string> text = ReadWholeFile(File()))
                values = Json::parse(*text).get<Json::object_t>();
        } catch (const std::exception& error) {
            // The next change would overwrite what may still be mended by hand.
            const std::filesystem::path aside = File().replace_extension(".damaged.json");
            std::error_code ignored;
            std::filesystem::rename(File(), aside, ignored);
            LogWarning("The preferences cannot be read and were moved to {}: {}", aside.string(), error.what());
        }
    }

    void Save() const
    {
        try {
            // Bytes that are not valid UTF-8 are written as replacement characters; the library's
            // default is to throw, which would lose the whole write.
            WriteFileAtomically(File(), values.dump(2, ' ', false, Json::error_handler_t::replace));
        } catch (const std::exception& error) {
            LogWarning("{}", error.what());
        }
    }
};

Immortal<Store>& TheStore()
{
    static Immortal<Store> store;
    return store;
}

// Calls the function with the store of the current data folder, locked.
template <class Function>
auto WithStore(Function function)
{
    Immortal<Store>& store = TheStore();
    std::scoped_lock lock(store->mutex);
    // The folder starts out empty, so the first call loads. A switch has nothing to save, since
    // changes are written when made.
    if (store->folder != Device::DataFolder()) {
        store->folder = Device::DataFolder();
        store->Load();
    }
    return function(*store);
}

template <class T>
T Get(std::string_view key, T fallback, bool (Json::*hasType)() const noexcept)
{
    return WithStore([&](const Store& store) {
        const auto value = store.values.find(key);
        // After SetInt("k", 1), GetFloat("k") gives the fallback, because 1 is stored as an
        // integer.
        return value != store.values.end() && ((*value).*hasType)() ? value->get<T>() : fallback;
    });
}

void Set(std::string_view key, Json value)
{
    WithStore([&](Store& store) {
        Json& stored = store.values[key];
        // The library holds 1 and 1.0 equal, so without the second test a SetFloat after such a
        // SetInt would be dropped and GetFloat would stay at its fallback. A new key starts as
        // null, which equals none of the values set here.
        if (stored == value && stored.is_number_float() == value.is_number_float())
            return;
        stored = std::move(value);
        store.Save();
    });
}

} // namespace

int GetInt(std::string_view key, int fallback)
{
    return Get(key, fallback, &Json::is_number_integer);
}

float GetFloat(std::string_view key, float fallback)
{
    return Get(key, fallback, &Json::is_number_float);
}

std::string GetString(std::string_view key, std::string_view fallback)
{
    return Get(key, std::string(fallback), &Json::is_string);
}

void SetInt(std::string_view key, int value)
{
    Set(key, value);
}

void SetFloat(std::string_view key, float value)
{
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value)
{
    Set(key, value);
}

bool HasKey(std::string_view key)
{
    return WithStore([&](const Store& store) { return store.values.contains(key); });
}

void DeleteKey(std::string_view key)
{
    WithStore([&](Store& store) {
        if (store.values.erase(key) > 0)
            store.Save();
    });
}

void DeleteAll()
{
    WithStore([](Store& store) {
        store.values.clear();
        store.Save();
    });
}

} // namespace lk::Preferences
