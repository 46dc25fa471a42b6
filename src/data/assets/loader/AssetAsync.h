#pragma once

#include "data/assets/Asset.h"

namespace lk {

// One asset that is delivered as soon as its bundle is there.
struct AssetAsync {
    // A copy of this load stays with whatever it waits for.
    void LoadRes() const;

    AssetKind kind;
    std::string abName;
    std::string fileName;
    bool isShowLoad = false;
    AssetCallback<void> callBack;

private:
    static Routine ILoadRes(AssetAsync load);
    void Deliver() const;
};

} // namespace lk
