#pragma once

#include "engine/assets/AssetKind.h"
#include "engine/base/Callback.h"

#include <string>
#include <vector>

namespace lk {

class Bundle;

// The loader behind Asset, which hands it bundle names in lower case.
class IAssetInterface {
public:
    virtual ~IAssetInterface() = default;

    virtual void Init() = 0;
    virtual bool IsAnyLoading() const = 0;
    virtual bool IsLoading(const std::string& sAbName) const = 0;
    virtual bool HasAb(const std::string& sAbName) const = 0;
    virtual void LoadABAsync(const std::string& sAbName, bool isShowLoad, Action onComplete, Action onFiald) = 0;
    virtual std::shared_ptr<void> LoadAsset(AssetKind kind, const std::string& sAbName, std::string_view assetName) = 0;
    virtual void Unload(const std::string& sAbName, bool unloadAllLoadedObjects) = 0;
    virtual void Update() {}
    virtual std::vector<std::string> GetLoadedABNames() const = 0;
    virtual void RegisterAB(const std::string& sAbName, std::shared_ptr<Bundle> bundle) = 0;
    virtual std::shared_ptr<Bundle> GetAssetBundle(const std::string& sAbName) const = 0;

    void LoadAB(const std::string& sAbName, Action onComplete, Action onFiald)
    {
        LoadABAsync(sAbName, false, onComplete, onFiald);
    }
};

} // namespace lk
