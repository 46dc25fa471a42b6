#pragma once

#include "core/dispatch/Singleton.h"
#include "core/storage/SqlData.h"

namespace lk {

// The database back end of the key-value store. Until Init, and for an empty key, setters do nothing and getters give
// their default. Any thread may call.
class SqlMgr : public Singleton<SqlMgr> {
public:
    void Init();
    void Clear();

    bool HasKey(std::string_view key);
    void DeleteValue(std::string_view key);

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void SetLong(std::string_view key, std::int64_t value);
    void SetFloat(std::string_view key, float value);

    // A value of another type is converted; one that cannot be throws.
    std::string GetString(std::string_view key, std::string_view defaultValue = {});
    int GetInt(std::string_view key, int defaultValue = 0);
    std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);
    float GetFloat(std::string_view key, float defaultValue = 0);

private:
    template <class T>
    void Set(std::string_view key, T value);
    template <class T>
    T Get(std::string_view key, T defaultValue);

    std::mutex m_Mutex;
    std::optional<SqlData> playerData;
};

} // namespace lk
