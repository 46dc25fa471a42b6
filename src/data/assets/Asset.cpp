/*
 * Stands between the game and the one loader that Init() creates: it puts bundle names in lower
 * case and passes the calls on. Until the loader exists, the calls that go through it do nothing
 * or give null, false or an empty list. Update() has to keep being called, as it drives the
 * loader. Prefabs parsed in the background run beside the loader and are counted in
 * s_PrefabsParsing, so that IsAnyLoading() covers both.
 */
#include "data/assets/Asset.h"

#include "core/extensions/TextExtensions.h"
#include "data/assets/loader/AssetAsync.h"
#include "data/assets/loader/AssetAsyncYieid.h"
#include "data/assets/loader/AssetMobile.h"
#include "data/assets/loader/MultipleAbLoad.h"
#include "data/assets/requests/AssetRequest_AppRemote.h"
#include "data/assets/requests/AssetRequest_Builtin.h"
#include "engine/assets/BundleLoad.h"
#include "engine/assets/Prefab.h"
#include "engine/base/Immortal.h"
#include "engine/base/Logging.h"
#include "engine/system/WebRequest.h"
#include "engine/ui/graphics/Image.h"

namespace lk {
namespace {

constexpr int kConnectionsPerHost = 200;

// Never destroyed: at exit it would outlive the scene that it points into.
IAssetInterface* _Loader = nullptr;

} // namespace

Routine Asset::Init()
{
    Instance();
    // AssetConfig::requestType must have its value by now, because it decides whether this step
    // runs.
    if (AssetConfig::requestType == AssetRequestEnum::Builtin)
        co_await AssetRequest_Builtin::LoadGoogleAppBundlePack();
    co_await NextFrame{};

    AssetConfig::Parse();
    // Being static, the same AssetMobile is used again if Init() runs twice. The calls above and
    // below start to reach it once _Loader is set.
    static Immortal<AssetMobile> mobile;
    _Loader = &*mobile;
    _Loader->Init();
    WebRequest::LimitConnectionsPerHost(kConnectionsPerHost);
    co_await NextFrame{};
}

void Asset::Update()
{
    if (_Loader)
        _Loader->Update();
}

void Asset::Load(std::string_view abName, bool isShowLoad, Action callback, Action onFiald)
{
    // With no loader, neither callback is called.
    if (_Loader)
        _Loader->LoadABAsync(ToLower(abName), isShowLoad, callback, onFiald);
}

void Asset::LoadList(const std::vector<std::string>& abNames, bool isShowLoad, Action callback, Action onFiald)
{
    if (!_Loader)
        return;
    const auto load = std::make_shared<MultipleAbLoad>();
    load->abNames = abNames;
    load->isShowLoad = isShowLoad;
    load->onComplete = callback;
    load->onFiald = onFiald;
    load->Load();
}

// Takes the names by value because the routine pauses between frames, when a caller's vector might
// already be gone.
Routine Asset::LoadAbList(std::vector<std::string> abNames)
{
    const auto load = AssetAsyncYieid::LoadAb(abNames);
    while (load.keepWaiting())
        co_await NextFrame{};
}

std::shared_ptr<void> Asset::LoadAsset(AssetKind kind, std::string_view abName, std::string_view assetName)
{
    if (!_Loader)
        return nullptr;
    // Only the bundle name is put in lower case; the asset name must be given in its exact form.
    // The error below shows both as the caller wrote them.
    auto asset = _Loader->LoadAsset(kind, ToLower(abName), assetName);
    if (!asset && AssetConfig::ShowLog)
        LogError("AssetBundle加载 {} [{}]  in AB  [{}]  失败", ToString(kind), assetName, abName);
    return asset;
}

void Asset::LoadAnyAsync(AssetKind kind, std::string_view abName, std::string_view assetName, bool isShowLoad,
                         AssetCallback<void> callback)
{
    AssetAsync{kind, std::string(abName), std::string(assetName), isShowLoad, callback}.LoadRes();
}

void Asset::LoadPrefabInBackground(std::string_view abName, std::string_view assetName, AssetCallback<Prefab> callback)
{
    const std::shared_ptr<Bundle> bundle = GetAssetBundle(abName);
    // Background parsing needs a bundle that is already loaded and holds the prefab. Anything else
    // takes the ordinary way, which gets the same callback.
    if (!bundle || !bundle->Contains(AssetKind::Prefab, assetName))
        return LoadAssetAsync<Prefab>(abName, assetName, callback);

    // The load and the callback are parameters, not captures. A coroutine copies its parameters
    // into its own frame, whereas captures would die with the lambda at the end of this statement,
    // before the routine is done.
    Instance()->StartRoutine([](PrefabLoad load, AssetCallback<Prefab> done) -> Routine {
        // Counts this parse for as long as the routine's frame lives. The destructor also runs if
        // the routine is destroyed halfway, so the count can't stay too high, and the deleted copy
        // keeps each increment paired with one decrement.
        struct Parsing {
            Parsing() { ++s_PrefabsParsing; }
            Parsing(const Parsing&) = delete;
            ~Parsing() { --s_PrefabsParsing; }
        } parsing;
        while (!load.IsDone())
            co_await NextFrame{};
        // The parse still counts while the callback runs, so IsAnyLoading() is true inside it.
        done(load.Result());
    }(PrefabLoad::From(bundle, assetName), callback));
}

void Asset::LoadAssetAsync(std::string_view abName, std::string_view assetName, Ref<Image> img)
{
    LoadAssetAsync<Sprite>(abName, assetName, {img, [img](std::shared_ptr<Sprite> sprite) { img->SetSprite(sprite); }});
}

void Asset::Unload(std::string_view abName, bool unloadAllLoadedObjects)
{
    if (_Loader)
        _Loader->Unload(ToLower(abName), unloadAllLoadedObjects);
}

void Asset::RegisterAB(std::string_view abName, std::shared_ptr<Bundle> bundle)
{
    if (_Loader)
        _Loader->RegisterAB(ToLower(abName), std::move(bundle));
}

void Asset::DeleteCacheAB(std::string_view abName, bool unloadAb)
{
    // The cached copy is deleted even if there is no loader; unloading the bundle from memory is a
    // separate choice.
    AssetRequest_AppRemote::DeleteCache(ToLower(abName));
    if (unloadAb)
        Unload(abName, false);
}

bool Asset::HasAb(std::string_view abName)
{
    return _Loader && _Loader->HasAb(ToLower(abName));
}

std::shared_ptr<Bundle> Asset::GetAssetBundle(std::string_view abName)
{
    return _Loader ? _Loader->GetAssetBundle(ToLower(abName)) : nullptr;
}

bool Asset::IsLoading(std::string_view abName)
{
    return _Loader && _Loader->IsLoading(ToLower(abName));
}

bool Asset::IsAnyLoading()
{
    return s_PrefabsParsing > 0 || (_Loader && _Loader->IsAnyLoading());
}

std::vector<std::string> Asset::GetLoadedABNames()
{
    return _Loader ? _Loader->GetLoadedABNames() : std::vector<std::string>{};
}

} // namespace lk
