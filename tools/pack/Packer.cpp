/*
 * Decides which asset can be found by name in which bundle, then brings the bundle files up to
 * date. The Packer constructor asks the AssetMaker for what belongs in a bundle and groups the
 * results in m_Bundles. Write finishes the media, deletes leftover files and writes the bundles in
 * parallel. Pack sets up the catalog and content and returns the mistakes noted along the way.
 */
#include "pack/Packer.h"

#include "core/extensions/TextExtensions.h"
#include "engine/assets/BundleFormat.h"
#include "pack/AssetMaker.h"
#include "pack/BundleWriter.h"
#include "pack/Parallel.h"

namespace lk::pack {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFontBundle = "font";
constexpr const char* kFontName = "NotoHanSans";

// Which assets can be found by name in which bundle.
class Packer {
public:
    Packer(const Content& content, const PackOptions& options, Errors& errors)
        : m_Options(options)
        , m_Errors(errors)
        , m_Maker(content, options.cache, errors)
    {
        // Sounds first: music takes longest, so it should not be the last job to start.
        for (const Sound& sound : content.sounds.All())
            List(AssetKind::AudioClip, sound, sound.IsPart() ? "" : ToLower(sound.name));
        for (const Picture& picture : content.pictures.All())
            List(AssetKind::Sprite, picture, picture.file->bundle);
        for (const Definition& text : content.texts)
            List(AssetKind::TextAsset, text, text.file->bundle);
        for (const SceneSource& scene : content.scenes.All())
            List(AssetKind::Prefab, scene, scene.bundle);
        for (const auto& [name, bytes] : content.tables.resources)
            ListBytes(BundleFormat::kResourcesFile, AssetKind::TextAsset, name, bytes);
        ListBytes(kFontBundle, AssetKind::Font, kFontName, "");
    }

    void Write()
    {
        // Has to come first: WriteBundle leaves out media without a cache file, and the index
        // takes a sound's length from details, which its job fills in.
        m_Maker.MakeMedia();
        const fs::path folder = m_Options.output / BundleFormat::kBundleFolder;
        fs::create_directories(folder);
        for (const fs::directory_entry& file : fs::directory_iterator(folder))
            if (!m_Bundles.contains(file.path().filename()))
                fs::remove(file);
        // Copied to a vector because ForEachInParallel reaches its items by index.
        ForEachInParallel(std::vector(m_Bundles.begin(), m_Bundles.end()), m_Errors, [&](const auto& bundle) {
            const auto& [name, assets] = bundle;
            WriteBundle((name == BundleFormat::kResourcesFile ? m_Options.output : folder) / name, assets);
        });
    }

private:
    void List(AssetKind kind, const Definition& definition, const std::string& bundle)
    {
        // Without a bundle, as with sounds that are parts, or when borrowed, a definition gets
        // into bundles only where a listed asset needs it.
        if (bundle.empty() || definition.file->isBorrowed)
            return;
        const Asset& asset = m_Maker.Get(kind, definition);
        // Done after Get, which can change the name. Case is ignored within a bundle and kind:
        // sprites Door and door clash and the first stays, while a prefab door can sit beside
        // them.
        const auto [first, isNew] = m_Names.emplace(std::tuple(bundle, kind, ToLower(asset.name)), &definition);
        if (isNew)
            return m_Bundles[bundle].push_back(&asset);
        m_Errors.Add(ContentError(definition.where, "the bundle '{}' already has a {} '{}', from {}", bundle,
                                  ToString(kind), asset.name, first->second->file->path.string())
                         .what());
    }

    void ListBytes(const std::string& bundle, AssetKind kind, const std::string& name, const std::string& bytes)
    {
        m_Bundles[bundle].push_back(&m_Generated.emplace_back(AssetMaker::FromBytes(kind, name, bytes)));
    }

    const PackOptions& m_Options;
    Errors& m_Errors;
    AssetMaker m_Maker;
    // A deque, so the pointers in m_Bundles stay valid as it grows.
    std::deque<Asset> m_Generated;
    std::map<std::string, std::vector<const Asset*>> m_Bundles;
    std::map<std::tuple<std::string, AssetKind, std::string>, const Definition*> m_Names;
};

} // namespace

std::set<std::string> Pack(const PackOptions& options)
{
    Errors errors;
    errors.Catch([&] {
        // Declared before the content that refers to it, and so destroyed after it.
        Catalog catalog;
        catalog.AddFolder(options.source, false, errors);
        catalog.AddFolder(options.borrowed, true, errors);
        const Content content(catalog, errors);
        Packer(content, options, errors).Write();
    });
    return errors.Lines();
}

} // namespace lk::pack
