#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// Values from a remote-configuration service, by key. This build is bound to no such service, so nothing completes
// the fetch and every value is empty.
namespace lk::RemoteConfig {

// A service fills the values and then sets the flag.
inline std::map<std::string, std::string, std::less<>> fetchedValues;
inline bool isFetchComplete = false;

std::string GetString(std::string_view key);
std::string GetVersion();

// These throw std::invalid_argument for a value of another form. The empty value is false, but no number.
bool GetBoolean(std::string_view key);
std::int64_t LongValue(std::string_view key);
double DoubleValue(std::string_view key);

} // namespace lk::RemoteConfig
