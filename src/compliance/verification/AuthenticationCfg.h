#pragma once

#include "compliance/verification/AuthenticationAsset.h"

#include <optional>
#include <vector>

// The credential sets that the maker's web API hands out, so that a key can change without a new build.
namespace lk::AuthenticationCfg {

struct DataItem {
    std::string name;
    std::string appID;
    std::string secretKey;
    std::string bizId;
};

struct RootName {
    // None for an unreadable text, which is never logged.
    static std::optional<RootName> Parse(std::string_view json);

    // Both are null when there is no such set.
    const DataItem* GetByName(std::string_view name) const;
    const DataItem* GetByTag(GameTag tag) const;

    std::vector<DataItem> data;
};

} // namespace lk::AuthenticationCfg
