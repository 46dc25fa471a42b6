#pragma once

#include "data/assets/Asset.h"

namespace lk {

// A load of bundles that a routine can poll.
class AssetAsyncYieid {
public:
    static AssetAsyncYieid LoadAb(const std::vector<std::string>& abNames)
    {
        AssetAsyncYieid load;
        Asset::LoadABListAsync(abNames, Unowned([isLoadOk = load.m_IsLoadOk] { *isLoadOk = true; }));
        return load;
    }

    bool keepWaiting() const { return !*m_IsLoadOk; }

private:
    // Shared with the load, which may outlast the routine.
    std::shared_ptr<bool> m_IsLoadOk = std::make_shared<bool>(false);
};

} // namespace lk
