#pragma once

#include "pack/Asset.h"
#include "pack/Content.h"
#include "pack/scenes/SceneNode.h"

namespace lk::pack {

// Turns definitions into assets, each once. Pictures and sounds get their key at once and their bytes in MakeMedia.
class AssetMaker {
public:
    AssetMaker(const Content& content, std::filesystem::path cacheFolder, Errors& errors);

    // One with a mistake in it, which has been noted, has no key.
    const Asset& Get(AssetKind kind, const Definition& definition);

    // Rasterises and renders, in parallel, whatever was asked for and is not in the cache.
    void MakeMedia();

    static Asset FromBytes(AssetKind kind, std::string name, std::string bytes);

private:
    void Prepare();
    void Expand(const SceneSource& scene, std::unique_ptr<SceneNode>& tree) const;
    void MakePicture(Asset& asset, const Picture& picture);
    void MakeSound(Asset& asset, const Sound& sound);
    void MakePrefab(Asset& asset, const SceneSource& scene);

    const Content& m_Content;
    std::filesystem::path m_CacheFolder;
    Errors& m_Errors;
    std::map<const Picture*, std::string> m_Svgs;
    std::map<const SceneSource*, std::unique_ptr<SceneNode>> m_Trees;
    std::map<const Definition*, Asset> m_Assets;
    std::vector<std::function<void()>> m_Jobs;
};

} // namespace lk::pack
