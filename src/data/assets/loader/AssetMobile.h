#pragma once

#include "data/assets/loader/IAssetInterface.h"

#include <deque>
#include <map>

namespace lk {

class ABObject;
class AssetRequestBase;

// Keeps the loaded bundles and the queue of requests for more. A bundle stays until it is unloaded by name.
class AssetMobile final : public IAssetInterface, public Object {
public:
    // How many requests may run at once.
    static inline std::size_t maxReqCount = 3;

    void Init() override;
    bool IsAnyLoading() const override { return !_AssetRequests.empty(); }
    bool IsLoading(const std::string& abName) const override { return _AssetRequests.contains(abName); }
    bool HasAb(const std::string& abName) const override { return Find(abName) != _ABLoaded.end(); }
    void LoadABAsync(const std::string& abName, bool isShowLoad, Action onComplete, Action onFiald) override;
    std::shared_ptr<void> LoadAsset(AssetKind kind, const std::string& abName, std::string_view assetName) override;
    void Unload(const std::string& abName, bool unloadAllLoadedObjects) override;
    std::vector<std::string> GetLoadedABNames() const override;
    void RegisterAB(const std::string& abName, std::shared_ptr<Bundle> bundle) override;
    std::shared_ptr<Bundle> GetAssetBundle(const std::string& abName) const override;

private:
    struct Loaded {
        std::string name;
        Ref<ABObject> holder;
    };

    static Ref<AssetRequestBase> GetAssetRequest();
    void StartOldestPending();
    void AssetRequestDone(AssetRequestBase& request);
    std::vector<Loaded>::const_iterator Find(const std::string& abName) const;
    std::shared_ptr<void> LookUp(AssetKind kind, const std::string& abName, std::string_view assetName) const;

    std::map<std::string, Ref<AssetRequestBase>> _AssetRequests; // pending or started
    std::deque<Ref<AssetRequestBase>> assetReqList;
    std::vector<Loaded> _ABLoaded; // in the order that lookups try them
};

} // namespace lk
