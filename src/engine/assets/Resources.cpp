/*
 * Finds a built-in asset by trying the overlay folders, the latest first, and then the game's own
 * folder. The first one that has the asset wins.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleFormat.h"
#include "engine/system/Device.h"

namespace lk::Resources {

namespace {

// The latest first
std::vector<std::filesystem::path> g_Overlays;

std::shared_ptr<void> LoadFrom(const std::filesystem::path& folder, AssetKind kind, std::string_view path)
{
    static std::map<std::filesystem::path, std::shared_ptr<Bundle>> opened;
    // A folder is looked at once and its bundle kept open. One without the file leaves an empty
    // entry, so a file that appears later is not noticed.
    const auto [entry, isNew] = opened.try_emplace(folder);
    if (isNew && std::filesystem::exists(folder / BundleFormat::kResourcesFile))
        entry->second = Bundle::FromFile(folder / BundleFormat::kResourcesFile);
    return entry->second ? entry->second->Load(kind, path) : nullptr;
}

} // namespace

void AddOverlay(const std::filesystem::path& contentFolder)
{
    g_Overlays.insert(g_Overlays.begin(), contentFolder);
}

std::shared_ptr<void> Load(AssetKind kind, std::string_view path)
{
    for (const std::filesystem::path& folder : g_Overlays)
        if (std::shared_ptr<void> asset = LoadFrom(folder, kind, path))
            return asset;
    return LoadFrom(Device::StreamingAssetsPath(), kind, path);
}

} // namespace lk::Resources
