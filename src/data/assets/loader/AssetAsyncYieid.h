#pragma once

#include "data/assets/Asset.h"

namespace lk {

// A load of bundles that a routine can poll.
class AssetAsyncYieid {
public:
    static AssetAsyncYieid LoadAb(const std::vector<std::string>& abNames)
    {
        AssetAsyncYieid load;
        Asset::LoadABListAsync(abNames, Unowned([isLoadOk = load.isLoadOk] { *isLoadOk = true; }));
        return load;
    }

    bool keepWaiting() const { return !*isLoadOk; }

private:
    // Shared with the load, which may outlast the routine.
    std::shared_ptr<bool> isLoadOk = std::make_shared<bool>(false);
};

} // namespace lk
