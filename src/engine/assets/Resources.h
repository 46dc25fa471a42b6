#pragma once

#include "engine/assets/AssetKind.h"

#include <filesystem>
#include <memory>

// The assets that are built into the game and need no loading first: whatever lies in content/resources, named by its
// path there without the extension ("Prefab/Pop_Rate"), and the compiled tables.
namespace lk::Resources {

// Lays the built-in resources of another packed folder over the game's.
void AddOverlay(const std::filesystem::path& contentFolder);

std::shared_ptr<void> Load(AssetKind kind, std::string_view path);

// None, and no log line, if there is no such resource.
template <class T>
std::shared_ptr<T> Load(std::string_view path)
{
    return std::static_pointer_cast<T>(Load(kAssetKind<T>, path));
}

} // namespace lk::Resources
