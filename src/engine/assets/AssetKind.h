/*
 * Gives the kind of an asset class at compile time, and converts between kinds, names and classes
 * at run time.
 */
#pragma once

#include <optional>
#include <string_view>
#include <typeindex>

namespace lk {

struct AudioClip;
class Font;
class Prefab;
struct Sprite;
class TextAsset;
class Texture;

// What a bundle can hold. Every picture can be had as a Sprite and as a Texture.
enum class AssetKind { Prefab, Sprite, Texture, AudioClip, Font, TextAsset };

std::string_view ToString(AssetKind kind);
// The name must match in case too; an unknown one gives none.
std::optional<AssetKind> ParseAssetKind(std::string_view name);
std::optional<AssetKind> AssetKindOfClass(std::type_index type);

// Has no general definition, so asking for the kind of a class without a specialization below
// fails to compile.
template <class T>
struct AssetKindOf;

template <AssetKind Kind>
using AssetKindIs = std::integral_constant<AssetKind, Kind>;

template <>
struct AssetKindOf<Prefab> : AssetKindIs<AssetKind::Prefab> {};
template <>
struct AssetKindOf<Sprite> : AssetKindIs<AssetKind::Sprite> {};
template <>
struct AssetKindOf<Texture> : AssetKindIs<AssetKind::Texture> {};
template <>
struct AssetKindOf<AudioClip> : AssetKindIs<AssetKind::AudioClip> {};
template <>
struct AssetKindOf<Font> : AssetKindIs<AssetKind::Font> {};
template <>
struct AssetKindOf<TextAsset> : AssetKindIs<AssetKind::TextAsset> {};

// Const is dropped first, so `const Sprite` has the same kind as `Sprite`.
template <class T>
constexpr AssetKind kAssetKind = AssetKindOf<std::remove_const_t<T>>::value;

} // namespace lk
