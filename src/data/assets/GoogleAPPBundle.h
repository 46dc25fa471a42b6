#pragma once

#include <string>

// The signing keystore of an app-bundle build, for a build tool to fill in. The game reads none of it.
namespace lk::GoogleAPPBundle {

inline std::string ksPath;
inline std::string ksPass;
inline std::string alias;
inline std::string aliasPass;

} // namespace lk::GoogleAPPBundle
