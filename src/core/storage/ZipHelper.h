#pragma once

#include "engine/base/Callback.h"

#include <filesystem>
#include <string>
#include <vector>

// Packs folders into ZIP archives and unpacks them. Call from the main thread; each call reports there exactly once.
namespace lk::ZipHelper {

using UnZipCallback = Callback<bool, const std::string&>;

// Replaces files of the same name, and none at all unless the whole archive is sound. Entries that would land outside
// the target are skipped, and so are those whose name lacks the filter.
void AsyncUnZip(std::filesystem::path zipPath, std::filesystem::path targetDirectory, UnZipCallback callback,
                std::string filterFileName = {});
// The same before it returns.
void UnZip(const std::filesystem::path& zipPath, const std::filesystem::path& targetDirectory,
           const UnZipCallback& callback);

// An empty path puts the archive beside the folder. Folders with an excluded name are left out at any depth.
void AsyncZip(std::filesystem::path folder, std::filesystem::path zipPath, Callback<bool> callback,
              std::vector<std::string> excludedFolders = {});

} // namespace lk::ZipHelper
