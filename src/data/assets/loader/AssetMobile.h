#pragma once

#include "data/assets/loader/IAssetInterface.h"

#include <deque>
#include <map>
#include <set>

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
    bool IsLoading(const std::string& sAbName) const override { return _AssetRequests.contains(sAbName); }
    bool HasAb(const std::string& sAbName) const override { return Find(sAbName) != _ABLoaded.end(); }
    void LoadABAsync(const std::string& sAbName, bool isShowLoad, Action onComplete, Action onFiald) override;
    std::shared_ptr<void> LoadAsset(AssetKind kind, const std::string& sAbName, std::string_view assetName) override;
    void Unload(const std::string& sAbName, bool unloadAllLoadedObjects) override;
    std::vector<std::string> GetLoadedABNames() const override;
    void RegisterAB(const std::string& sAbName, std::shared_ptr<Bundle> bundle) override;
    std::shared_ptr<Bundle> GetAssetBundle(const std::string& sAbName) const override;

private:
    struct Loaded {
        std::string name;
        Ref<ABObject> holder;
    };

    static Ref<AssetRequestBase> GetAssetRequest();
    void StartOldestPending();
    void AssetRequestDone(AssetRequestBase& request);
    std::vector<Loaded>::const_iterator Find(const std::string& sAbName) const;
    std::shared_ptr<void> LookUp(AssetKind kind, const std::string& sAbName, std::string_view assetName) const;

    std::map<std::string, Ref<AssetRequestBase>> _AssetRequests; // pending or started
    std::deque<Ref<AssetRequestBase>> assetReqList;
    std::vector<Loaded> _ABLoaded; // in the order that lookups try them
    // Each is told once. A later request still tries the file again, and fails as quickly.
    std::set<std::string, std::less<>> m_Failed;
};

} // namespace lk
