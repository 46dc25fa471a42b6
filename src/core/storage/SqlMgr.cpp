/*
 * Guards one optional SqlData with a mutex, so that threads take turns at the connection and its
 * cache. Before Init, after Clear and for an empty key, writes are dropped and reads return the
 * default. The typed setters and getters all pass through Set and Get.
 */
#include "core/storage/SqlMgr.h"

namespace lk {

template <class T>
void SqlMgr::Set(std::string_view key, T value)
{
    std::scoped_lock lock(m_Mutex);
    if (playerData && !key.empty())
        playerData->SetValue(key, std::move(value));
}

template <class T>
T SqlMgr::Get(std::string_view key, T defaultValue)
{
    std::scoped_lock lock(m_Mutex);
    // A stored value that cannot be converted to T makes GetValue throw, and the exception passes
    // on to the caller.
    return playerData && !key.empty() ? playerData->GetValue(key, defaultValue) : defaultValue;
}

void SqlMgr::Init()
{
    std::scoped_lock lock(m_Mutex);
    // A second Init destroys the old object, closing its connection, before opening a new one.
    // Loading under the same lock keeps others from seeing an empty cache.
    playerData.emplace().LoadData();
}

void SqlMgr::Clear()
{
    std::scoped_lock lock(m_Mutex);
    playerData.reset();
}

bool SqlMgr::HasKey(std::string_view key)
{
    std::scoped_lock lock(m_Mutex);
    return playerData && !key.empty() && playerData->ContainsKey(key);
}

void SqlMgr::DeleteValue(std::string_view key)
{
    std::scoped_lock lock(m_Mutex);
    if (playerData && !key.empty())
        playerData->DeleteValue(key);
}

void SqlMgr::SetString(std::string_view key, std::string_view value)
{
    // SqlData stores std::string, not views, so the text is copied here.
    Set(key, std::string(value));
}

void SqlMgr::SetInt(std::string_view key, int value)
{
    Set(key, value);
}

void SqlMgr::SetLong(std::string_view key, std::int64_t value)
{
    Set(key, value);
}

void SqlMgr::SetFloat(std::string_view key, float value)
{
    Set(key, value);
}

std::string SqlMgr::GetString(std::string_view key, std::string_view defaultValue)
{
    return Get(key, std::string(defaultValue));
}

int SqlMgr::GetInt(std::string_view key, int defaultValue)
{
    return Get(key, defaultValue);
}

std::int64_t SqlMgr::GetLong(std::string_view key, std::int64_t defaultValue)
{
    return Get(key, defaultValue);
}

float SqlMgr::GetFloat(std::string_view key, float defaultValue)
{
    return Get(key, defaultValue);
}

} // namespace lk
