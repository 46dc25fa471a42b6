#pragma once

// What the packer and the game agree on.
//
// A bundle is a zip file. Its index is a JSON list with, for each asset: `kind`, `name`, `key` (the zip entry, named
// by a hash of what it holds) and `listed` (false for a copy that only the bundle's prefabs use). A picture adds
// `size`, `pixels` and `border` (left, top, right, bottom), and a sound `length`.
//
// A prefab is JSON: `nodes`, each parent before its children, and `links`. A node's `pose` is its anchors, pivot, size
// delta, anchored position, angles and scale, as 16 numbers. In the fields of a component every plain
// value is a string, a map is {"": [key, value, ...]} to keep its order, an asset is its key, and a node or a call is
// the number of a link. A link is a list of targets, each with `node` and maybe `component`; those of a call add
// `method` and maybe `argument`.
namespace lk::BundleFormat {

inline constexpr const char* kIndex = "index.json";

// Inside the packed content
inline constexpr const char* kResourcesFile = "resources";
inline constexpr const char* kBundleFolder = "Android";

} // namespace lk::BundleFormat
