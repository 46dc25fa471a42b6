/*
 * Packs assets and all that they need into one zip archive with a JSON index. WriteBundle collects
 * the assets by key, builds the index and stops if the file already holds the same one; otherwise
 * it writes the index and the entries through libzip. The map keeps the entries in key order,
 * whatever order the assets were listed in.
 */
#include "pack/BundleWriter.h"

#include "engine/assets/BundleFormat.h"
#include "engine/assets/ZipReader.h"
#include "pack/Files.h"

#include <zip.h>

namespace lk::pack {

namespace {

using AssetsByKey = std::map<std::string, const Asset*>;

// Fixed, so that the same content gives the same file.
constexpr std::time_t kEntryTime = 946'684'800;

void Collect(const Asset& asset, AssetsByKey& assets)
{
    // Leaves out an asset with a mistake, and media whose cache file was not made. A key that is
    // already present ends the recursion, so shared needs go in once.
    const bool isMade = !asset.key.empty() && (asset.cacheFile.empty() || std::filesystem::exists(asset.cacheFile));
    if (isMade && assets.emplace(asset.key, &asset).second)
        for (const Asset* needed : asset.needs)
            Collect(*needed, assets);
}

std::string IndexOf(const AssetsByKey& assets, const std::vector<const Asset*>& listed)
{
    nlohmann::json index = nlohmann::json::array();
    for (const auto& [key, asset] : assets) {
        nlohmann::json& entry = index.emplace_back(asset->details);
        entry["kind"] = ToString(asset->kind);
        entry["name"] = asset->name;
        entry["key"] = key;
        // False for what is only here because another asset needs it.
        entry["listed"] = std::ranges::any_of(listed, [&](const Asset* one) { return one->key == key; });
    }
    return index.dump();
}

// Keys are hashes of the content, so the same index means the same bundle.
bool IsUpToDate(const std::filesystem::path& file, const std::string& index)
{
    try {
        return ZipReader::FromFile(file).Read(BundleFormat::kIndex) == index;
    } catch (const std::runtime_error&) {
        return false;
    }
}

bool Add(zip_t* archive, const std::string& name, const std::string& bytes, bool isCompressed)
{
    // The last 0 leaves the bytes with the caller. libzip reads them in zip_close, so they must
    // live until then.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t entry = zip_file_add(archive, name.c_str(), source, 0);
    if (entry < 0) {
        // The archive owns the source only once zip_file_add has succeeded.
        zip_source_free(source);
        return false;
    }
    zip_file_set_mtime(archive, entry, kEntryTime, 0);
    // isCompressed describes the bytes as they come in: PNG and Ogg are stored, the rest is
    // deflated.
    return zip_set_file_compression(archive, entry, isCompressed ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0) == 0;
}

} // namespace

void WriteBundle(const std::filesystem::path& file, const std::vector<const Asset*>& listed)
{
    AssetsByKey assets;
    for (const Asset* asset : listed)
        Collect(*asset, assets);
    const std::string index = IndexOf(assets, listed);
    if (IsUpToDate(file, index))
        return;

    // The library writes beside the file and renames, so a running game never sees half a bundle.
    std::deque<std::string> media;
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                           zip_discard);
    bool isGood = archive && Add(archive.get(), BundleFormat::kIndex, index, false);
    for (const auto& [key, asset] : assets) {
        const bool isMedia = !asset->cacheFile.empty();
        // A deque does not move its strings as it grows, so the pointers that libzip holds stay
        // valid.
        isGood = isGood
                 && Add(archive.get(), key, isMedia ? media.emplace_back(ReadFile(asset->cacheFile)) : asset->bytes,
                        isMedia);
    }
    if (!isGood || zip_close(archive.get()) != 0)
        throw std::runtime_error(fmt::format("{}: error: cannot be written", file.string()));
    // A successful zip_close has freed the archive, so the deleter must not run on it.
    std::ignore = archive.release();
}

} // namespace lk::pack
