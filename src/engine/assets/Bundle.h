#pragma once

#include "engine/assets/AssetKind.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lk {

// A zip file of named assets, complete in itself. An asset is read when it is asked for and is shared for as long as
// somebody holds it, so an idle bundle costs next to no memory. Assets stay usable after their bundle is dropped.
class Bundle : public std::enable_shared_from_this<Bundle> {
public:
    // Both check the whole archive. One that is missing, cut short or corrupt gives an error line and none.
    static std::shared_ptr<Bundle> FromFile(const std::filesystem::path& file);
    static std::shared_ptr<Bundle> FromBytes(std::string name, std::string bytes);

    struct Contents;
    explicit Bundle(std::unique_ptr<Contents> contents);
    ~Bundle();

    const std::string& Name() const;

    // The asset of this type and name, in any case; none, and no log line, if there is no such asset.
    template <class T>
    std::shared_ptr<T> Load(std::string_view name)
    {
        return std::static_pointer_cast<T>(Load(kAssetKind<T>, name));
    }

    template <class T>
    std::vector<std::shared_ptr<T>> LoadAll()
    {
        std::vector<std::shared_ptr<T>> assets;
        for (const std::string& name : Names(kAssetKind<T>))
            if (auto asset = Load<T>(name))
                assets.push_back(std::move(asset));
        return assets;
    }

    std::shared_ptr<void> Load(AssetKind kind, std::string_view name);
    bool Contains(AssetKind kind, std::string_view name) const;
    std::vector<std::string> Names(AssetKind kind) const;

    // A prefab's name and its packed bytes, to be made into one elsewhere; none if there is no such prefab, and an
    // error line if it cannot be read.
    struct Packed {
        std::string name;
        std::string bytes;
    };
    std::optional<Packed> ReadPrefab(std::string_view name) const;

    // An asset that one of this bundle's prefabs refers to, by the key that the packer gave it.
    std::shared_ptr<void> LoadByKey(AssetKind kind, std::string_view key);

private:
    std::unique_ptr<Contents> m_Contents;
};

} // namespace lk
