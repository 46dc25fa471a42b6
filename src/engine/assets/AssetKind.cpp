/*
 * Ties each asset kind to its class and the class's name in one table, which is searched by kind,
 * by name or by type.
 */
#include "engine/assets/AssetKind.h"

#include "engine/assets/Prefab.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace lk {

namespace {

struct KindInfo {
    AssetKind kind;
    std::string_view name;
    // A pointer, because std::type_info cannot be copied.
    const std::type_info* type;
};

template <class T>
constexpr KindInfo kInfo{kAssetKind<T>, TypeName<T>(), &typeid(T)};

// A kind added to the enum needs a row here: ToString dereferences what it finds without checking
// for the end of the table.
constexpr std::array kKinds{kInfo<Prefab>,    kInfo<Sprite>, kInfo<Texture>,
                            kInfo<AudioClip>, kInfo<Font>,   kInfo<TextAsset>};

std::optional<AssetKind> FindKind(auto matches)
{
    const auto found = std::ranges::find_if(kKinds, matches);
    // No matching row gives an empty optional, so an unknown name or class is left to the caller
    // to handle.
    return found == kKinds.end() ? std::nullopt : std::optional(found->kind);
}

} // namespace

std::string_view ToString(AssetKind kind)
{
    return std::ranges::find(kKinds, kind, &KindInfo::kind)->name;
}

std::optional<AssetKind> ParseAssetKind(std::string_view name)
{
    return FindKind([name](const KindInfo& info) { return info.name == name; });
}

std::optional<AssetKind> AssetKindOfClass(std::type_index type)
{
    return FindKind([type](const KindInfo& info) { return type == *info.type; });
}

} // namespace lk
