#include "data/assets/loader/AssetMobile.h"

#include "data/assets/AssetConfig.h"
#include "data/assets/loader/ABObject.h"
#include "data/assets/requests/AssetRequest_AppRemote.h"
#include "data/assets/requests/AssetRequest_Builtin.h"
#include "data/assets/requests/AssetRequest_WebGL.h"
#include "engine/base/Logging.h"

namespace lk {

void AssetMobile::Init()
{
    constexpr std::size_t kMaxLocalRequests = 200;
    if (AssetConfig::requestType == AssetRequestEnum::Builtin)
        maxReqCount = kMaxLocalRequests;
}

Ref<AssetRequestBase> AssetMobile::GetAssetRequest()
{
    switch (AssetConfig::requestType) {
    case AssetRequestEnum::Builtin:
        return AssetRequestBase::alloc<AssetRequest_Builtin>();
    case AssetRequestEnum::Remote:
        return AssetRequestBase::alloc<AssetRequest_AppRemote>();
    default:
        return AssetRequestBase::alloc<AssetRequest_WebGL>();
    }
}

void AssetMobile::LoadABAsync(const std::string& sAbName, bool isShowLoad, Action onComplete, Action onFiald)
{
    if (HasAb(sAbName))
        return onComplete();
    if (const auto inFlight = _AssetRequests.find(sAbName); inFlight != _AssetRequests.end()) {
        inFlight->second->Join(onComplete, onFiald);
        return LogInfo("=={} 正在加载中...", sAbName);
    }

    const Ref<AssetRequestBase> request = GetAssetRequest();
    request->Create(sAbName, isShowLoad, onComplete, onFiald);
    request->OnDone = {this, &AssetMobile::AssetRequestDone};
    _AssetRequests[sAbName] = request;
    assetReqList.push_back(request);
    StartOldestPending();
}

void AssetMobile::StartOldestPending()
{
    const std::size_t started = _AssetRequests.size() - assetReqList.size();
    if (assetReqList.empty() || started >= maxReqCount)
        return;
    const Ref<AssetRequestBase> request = assetReqList.front();
    assetReqList.pop_front();
    request->LoadAB();
}

void AssetMobile::AssetRequestDone(AssetRequestBase& request)
{
    const std::string name = request.abName();
    const std::shared_ptr<Bundle> bundle = request.assetBundle();
    const double useTime = request.useTime();
    _AssetRequests.erase(name);
    StartOldestPending();

    if (bundle)
        RegisterAB(name, bundle);
    else if (m_Failed.insert(name).second)
        LogError("==AssetBundle [{}] 未能加载成功!", name);
    request.OnComplete();
    if (bundle)
        AssetRequestBase::Log(fmt::format("AssetBundle:[{}] 加载成功 耗时:{}ms", name, useTime));
}

std::vector<AssetMobile::Loaded>::const_iterator AssetMobile::Find(const std::string& sAbName) const
{
    return std::ranges::find(_ABLoaded, sAbName, &Loaded::name);
}

std::shared_ptr<void> AssetMobile::LoadAsset(AssetKind kind, const std::string& sAbName, std::string_view assetName)
{
    if (assetName.empty()) {
        LogError("==加载的资源名称为[空]");
        return nullptr;
    }
    try {
        return LookUp(kind, sAbName, assetName);
    } catch (const std::exception& error) {
        LogError("==LoadAsset ABName:[{}] AssetName:[{}]  Error:{}", sAbName, assetName, error.what());
        return nullptr;
    }
}

std::shared_ptr<void> AssetMobile::LookUp(AssetKind kind, const std::string& sAbName, std::string_view assetName) const
{
    const auto named = Find(sAbName);
    if (named != _ABLoaded.end()) {
        if (!named->holder) {
            LogError("==AB[{}]未加载", sAbName);
            return nullptr;
        }
        if (auto asset = named->holder->LoadAsset(kind, assetName))
            return asset;
    }
    for (const auto& [name, holder] : _ABLoaded) {
        if (auto asset = holder ? holder->LoadAsset(kind, assetName) : nullptr)
            return asset;
    }
    if (named == _ABLoaded.end() && !m_Failed.contains(sAbName))
        LogError("==AB 资源[{}]还未加载!", sAbName);
    return nullptr;
}

void AssetMobile::Unload(const std::string& sAbName, bool unloadAllLoadedObjects)
{
    const auto loaded = Find(sAbName);
    if (loaded == _ABLoaded.end())
        return;
    if (loaded->holder)
        loaded->holder->Unload(unloadAllLoadedObjects);
    _ABLoaded.erase(loaded);
}

std::vector<std::string> AssetMobile::GetLoadedABNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, request] : _AssetRequests)
        names.push_back(name);
    return names;
}

void AssetMobile::RegisterAB(const std::string& sAbName, std::shared_ptr<Bundle> bundle)
{
    const Ref<ABObject> holder = ABObject::Create(sAbName, std::move(bundle));
    const auto loaded = std::ranges::find(_ABLoaded, sAbName, &Loaded::name);
    if (loaded == _ABLoaded.end())
        _ABLoaded.push_back({sAbName, holder});
    else if (const Ref<ABObject> replaced = std::exchange(loaded->holder, holder))
        replaced->Unload(false);
}

std::shared_ptr<Bundle> AssetMobile::GetAssetBundle(const std::string& sAbName) const
{
    const auto loaded = Find(sAbName);
    return loaded != _ABLoaded.end() && loaded->holder ? loaded->holder->bundle : nullptr;
}

} // namespace lk
