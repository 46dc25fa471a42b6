/*
 * Passes bundle and asset calls on to Asset and keeps no state of its own. Init() has to be
 * awaited first, since Asset has no loader until then. The exception to plain forwarding is the
 * LoadAsset() overload with showLog, which changes a setting of AssetConfig for the length of one
 * lookup.
 */
#pragma once

#include "data/assets/ABNames.h"
#include "data/assets/Asset.h"

namespace lk {

// The game's way to its bundles: the asset service, set to read those that ship with the game.
// See Asset for the operations.
class ABMgr {
public:
    // Until this has created the loader, LoadABAsync() and LoadABListAsync() return without
    // calling either callback.
    static Routine Init();

    static void LoadABAsync(std::string_view abName, Action callback = {}, Action onFiald = {})
    {
        Asset::LoadABAsync(abName, callback, onFiald);
    }

    // The constraint accepts nothing but a real bool. A lambda without captures converts to bool,
    // so with a plain bool parameter a call passing two such lambdas would fit this overload as
    // well as the one above.
    static void LoadABAsync(std::string_view abName, std::same_as<bool> auto isShowLoad, Action callback,
                            Action onFiald = {})
    {
        Asset::LoadABAsync(abName, isShowLoad, callback, onFiald);
    }

    static void LoadABListAsync(const std::vector<std::string>& abNames, Action callback = {}, Action onFiald = {})
    {
        Asset::LoadABListAsync(abNames, callback, onFiald);
    }

    // Constrained to bool for the same reason as in LoadABAsync().
    static void LoadABListAsync(const std::vector<std::string>& abNames, std::same_as<bool> auto isShowLoad,
                                Action callback, Action onFiald = {})
    {
        Asset::LoadABListAsync(abNames, isShowLoad, callback, onFiald);
    }

    // Takes its own copy of the name, because a routine can run on after the caller's string is
    // gone.
    static Routine LoadAb(std::string abName) { return Asset::LoadAb(std::move(abName)); }

    // Gives null on a miss, which is logged if AssetConfig::ShowLog is set. The case of abName
    // doesn't matter, but assetName is passed on as written.
    template <class T>
    static std::shared_ptr<T> LoadAsset(std::string_view abName, std::string_view assetName)
    {
        return Asset::LoadAsset<T>(abName, assetName);
    }

    // Says for this one lookup whether a miss is logged.
    template <class T>
    static std::shared_ptr<T> LoadAsset(std::string_view abName, std::string_view assetName, bool showLog)
    {
        // ShowLog is shared by all lookups, so the old value is kept here and put back once this
        // one is done.
        const bool before = std::exchange(AssetConfig::ShowLog, showLog);
        auto asset = Asset::LoadAsset<T>(abName, assetName);
        AssetConfig::ShowLog = before;
        return asset;
    }

    template <class T>
    static void LoadAssetAsync(std::string_view abName, std::string_view assetName, AssetCallback<T> callbanc)
    {
        Asset::LoadAssetAsync<T>(abName, assetName, callbanc);
    }

    template <class T>
    static void LoadAssetAsync(std::string_view abName, std::string_view assetName, bool isShowLoad,
                               AssetCallback<T> callbanc)
    {
        Asset::LoadAssetAsync<T>(abName, assetName, isShowLoad, callbanc);
    }

    static void LoadPrefabInBackground(std::string_view abName, std::string_view assetName,
                                       AssetCallback<Prefab> callback)
    {
        Asset::LoadPrefabInBackground(abName, assetName, callback);
    }

    static void LoadAssetAsync(std::string_view abName, std::string_view assetName, Ref<Image> img)
    {
        Asset::LoadAssetAsync(abName, assetName, img);
    }

    static void Unload(std::string_view abName, bool unloadAll) { Asset::Unload(abName, unloadAll); }
    static bool HasAb(std::string_view abName) { return Asset::HasAb(abName); }
    static bool IsLoading(std::string_view abName) { return Asset::IsLoading(abName); }
    static bool IsAnyLoading() { return Asset::IsAnyLoading(); }
    static std::vector<std::string> GetLoadedABNames() { return Asset::GetLoadedABNames(); }
    // Null as long as there is no loader.
    static std::shared_ptr<Bundle> GetAssetBundle(std::string_view abName) { return Asset::GetAssetBundle(abName); }
};

} // namespace lk
