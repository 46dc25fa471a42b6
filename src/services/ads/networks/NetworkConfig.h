#pragma once

#include "engine/base/TypeName.h"
#include "services/SettingsObject.h"

namespace lk {

// Where a network's settings lie: in the channel's folder or, failing that, under their bare name.
// None, after an alert to the developer, when there are none or the channel cannot be right.
std::optional<std::string> FindNetworkConfig(std::string_view name, std::string_view typeName);

template <class T>
struct NetworkConfig {
    std::optional<T> settings;
    std::string json = "{}";
};

template <class T>
NetworkConfig<T> GetConfig(std::string_view name)
{
    NetworkConfig<T> config;
    if (const auto path = FindNetworkConfig(name, TypeName<T>()))
        config.settings = LoadSettingsObject<T>(*path);
    if (config.settings)
        config.json = JsonUtil::ToJson(*config.settings);
    return config;
}

} // namespace lk
