#pragma once

#include <filesystem>
#include <string>

namespace lk::AssetUtility {

// The sub-folder that holds this platform's bundles; empty for a platform that has none.
std::string GetPlatformName();
// A bundle's file among those that ship with the game, or their folder for an empty name.
std::filesystem::path GetAbPath(const std::string& fileName = {});
// Whole milliseconds since the epoch.
double NowTime();

} // namespace lk::AssetUtility
