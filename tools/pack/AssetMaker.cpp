/*
 * Turns definitions into keyed assets in stages. The constructor expands scenes and composes SVGs
 * on all cores. Get makes an asset on first request, recursing through MakePrefab into what a
 * scene needs, and queues slow media work in m_Jobs. MakeMedia runs that queue and must come
 * before bundles are written. Jobs and needs point into the std::maps, whose elements stay put as
 * the maps grow.
 */
#include "pack/AssetMaker.h"

#include "pack/Files.h"
#include "pack/Parallel.h"
#include "pack/media/Rasteriser.h"
#include "pack/media/SvgComposer.h"
#include "pack/scenes/Expander.h"
#include "pack/scenes/SceneCompiler.h"

namespace lk::pack {

namespace fs = std::filesystem;

namespace {

// Part of every cache key. Raise it when the same source is to give other pixels or samples than before.
constexpr int kMediaVersion = 1;

// An error from another file, say a template's, gets the scene's name appended; one that begins
// with the scene's own path stays as it is.
std::string InScene(const SceneSource& scene, std::string_view error)
{
    return error.starts_with(scene.file->path.native()) ? std::string(error)
                                                        : fmt::format("{} [in {}]", error, scene.name);
}

} // namespace

AssetMaker::AssetMaker(const Content& content, fs::path cacheFolder, Errors& errors)
    : m_Content(content)
    , m_CacheFolder(std::move(cacheFolder))
    , m_Errors(errors)
{
    fs::create_directories(m_CacheFolder);
    Prepare();
}

// Does ahead, on all cores, the part of the work that does not need the main thread.
void AssetMaker::Prepare()
{
    // The map slots are created here on one thread and the jobs write through references to them,
    // so no job has to insert into a map.
    std::vector<std::function<void()>> jobs;
    for (const SceneSource& scene : m_Content.scenes.All())
        if (!scene.file->isBorrowed && !scene.bundle.empty())
            jobs.push_back([&, &tree = m_Trees[&scene]] { Expand(scene, tree); });
    for (const Picture& picture : m_Content.pictures.All())
        if (!picture.file->isBorrowed)
            jobs.push_back([&, &svg = m_Svgs[&picture]] { svg = ComposeSvg(picture, m_Content.pictures); });
    ForEachInParallel(jobs, m_Errors, [](const auto& job) { job(); });
}

// On a ContentError the tree stays null, which tells MakePrefab that the mistake has been noted.
void AssetMaker::Expand(const SceneSource& scene, std::unique_ptr<SceneNode>& tree) const
{
    try {
        tree = pack::Expand(scene, m_Content.scenes);
    } catch (const ContentError& error) {
        m_Errors.Add(InScene(scene, error.what()));
    }
}

const Asset& AssetMaker::Get(AssetKind kind, const Definition& definition)
{
    // The entry goes in before the asset is made. If A needs B and B needs A, making B finds A
    // with its key still empty, which is an error, instead of recursing without end.
    const auto [entry, isNew] =
        m_Assets.try_emplace(&definition, Asset{.kind = kind, .name = definition.file->prefix + definition.name});
    Asset& asset = entry->second;
    if (!isNew)
        return asset;
    m_Errors.Catch([&] {
        if (kind == AssetKind::Sprite)
            MakePicture(asset, static_cast<const Picture&>(definition));
        else if (kind == AssetKind::AudioClip)
            MakeSound(asset, static_cast<const Sound&>(definition));
        else if (kind == AssetKind::Prefab)
            MakePrefab(asset, static_cast<const SceneSource&>(definition));
        else
            asset = FromBytes(kind, asset.name, ReadFile(definition.file->path));
    });
    return asset;
}

void AssetMaker::MakeMedia()
{
    ForEachInParallel(std::exchange(m_Jobs, {}), m_Errors, [](const auto& job) { job(); });
}

Asset AssetMaker::FromBytes(AssetKind kind, std::string name, std::string bytes)
{
    // Computed before name and bytes are moved from. The name counts, so equal bytes under two
    // names get two keys.
    std::string key = Hash(fmt::format("{} {} {}", ToString(kind), name, bytes));
    return {.kind = kind, .name = std::move(name), .key = std::move(key), .bytes = std::move(bytes)};
}

void AssetMaker::MakePicture(Asset& asset, const Picture& picture)
{
    // Empty for borrowed pictures, which Prepare skips, and where composing failed before.
    std::string& svg = m_Svgs[&picture];
    if (svg.empty())
        svg = ComposeSvg(picture, m_Content.pictures);
    // The cache file's name leaves out the asset's name, which only the key takes in, so two
    // pictures with equal SVG and pixel size share one file but stay two assets.
    const std::string hash = Hash(fmt::format("{} {} {} {}", kMediaVersion, picture.pixels.x, picture.pixels.y, svg));
    asset.key = Hash(hash + asset.name);
    asset.cacheFile = m_CacheFolder / (hash + ".png");
    asset.details["size"] = {picture.size.x, picture.size.y};
    asset.details["pixels"] = {picture.pixels.x, picture.pixels.y};
    asset.details["border"] = {picture.border[0], picture.border[1], picture.border[2], picture.border[3]};
    if (!fs::exists(asset.cacheFile))
        m_Jobs.push_back([&] { WriteFileAtomically(asset.cacheFile, Rasterise(svg, picture.pixels, picture.where)); });
}

void AssetMaker::MakeSound(Asset& asset, const Sound& sound)
{
    Recipe recipe = m_Content.sounds.RecipeOf(sound);
    const std::string hash = Hash(fmt::format("{} {}", kMediaVersion, recipe.Fingerprint()));
    asset.name = sound.name;
    asset.key = Hash(hash + asset.name);
    asset.cacheFile = m_CacheFolder / (hash + ".ogg");
    // Queued even when the cache has the sound, because its length must reach details either way.
    m_Jobs.push_back([&asset, recipe = std::move(recipe)] {
        const fs::path lengthFile = fs::path(asset.cacheFile).replace_extension("seconds");
        if (!fs::exists(asset.cacheFile) || !fs::exists(lengthFile)) {
            const Sox::Samples samples = recipe.Render();
            WriteFileAtomically(lengthFile, fmt::to_string(static_cast<double>(samples.size()) / Sox::kSampleRate));
            WriteFileAtomically(asset.cacheFile, Sox::EncodeOgg(samples, recipe.where));
        }
        asset.details["length"] = ParseNumber(ReadFile(lengthFile)).value_or(0);
    });
}

void AssetMaker::MakePrefab(Asset& asset, const SceneSource& scene)
{
    // Scenes that Prepare skipped are expanded now. An old entry that holds null failed earlier,
    // and its asset keeps the empty key.
    const auto [entry, isNew] = m_Trees.try_emplace(&scene);
    if (isNew)
        Expand(scene, entry->second);
    if (!entry->second)
        return;

    std::set<const Asset*> needs;
    bool isSound = true;
    // Returns instead of throwing, so one scene can have several mistakes noted; after the first,
    // the asset gets no key.
    const auto report = [&](const std::exception& error) {
        m_Errors.Add(InScene(scene, error.what()));
        isSound = false;
    };
    const auto need = [&](AssetKind kind, const Definition& definition) -> const Asset& {
        const Asset& needed = Get(kind, definition);
        if (needed.key.empty())
            throw ContentError(scene.where, "'{}' needs '{}', which has a mistake or needs it in turn", scene.name,
                               definition.name);
        return **needs.insert(&needed).first;
    };
    std::string packed = CompileScene(*entry->second, {.content = m_Content, .need = need, .report = report});
    if (isSound) {
        // Replaces the whole asset, so needs has to be set afterwards. A scene whose bundle
        // differs from its file's goes by its bare name, without the prefix.
        asset = FromBytes(AssetKind::Prefab, scene.bundle == scene.file->bundle ? asset.name : scene.name,
                          std::move(packed));
        asset.needs = std::move(needs);
    }
}

} // namespace lk::pack
