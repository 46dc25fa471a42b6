#pragma once

#include "engine/assets/AssetKind.h"

#include <nlohmann/json.hpp>

namespace lk::pack {

// An asset as it goes into bundles.
struct Asset {
    AssetKind kind;
    std::string name;
    std::string key;
    nlohmann::json details = nlohmann::json::object(); // further members of its entry in the index
    std::string bytes;
    std::filesystem::path cacheFile; // holds the bytes of what is slow to make
    std::set<const Asset*> needs;    // what a prefab refers to
};

} // namespace lk::pack
