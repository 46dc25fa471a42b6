#pragma once

#include "engine/system/Settings.h"

#include <string>

namespace lk {

// The address of a path on the host that a setting names. While the host is unset it is empty, and a request for it
// fails without leaving this machine.
inline std::string UrlOnHost(std::string_view hostSetting, std::string_view path)
{
    std::string host = Settings::GetString(hostSetting);
    return host.empty() ? host : host.append(path);
}

} // namespace lk
