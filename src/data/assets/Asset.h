#pragma once

#include "core/dispatch/MonoSingleton.h"
#include "data/assets/AssetConfig.h"
#include "engine/assets/AssetKind.h"

namespace lk {

class Bundle;
class IAssetInterface;
class Image;

template <class T>
using AssetCallback = Callback<std::shared_ptr<T>>;

// Loads bundles and finds the assets in them. Bundle names ignore case. Until Init has run, loads never call back.
//
// A load calls back inside the call when the bundle is loaded already. It also calls back, after an error line, when
// the bundle cannot be loaded; the lookups that follow then answer none. No source uses `onFiald`.
class Asset : public MonoSingleton<Asset> {
public:
    static Routine Init();

    static void LoadABAsync(std::string_view abName, Action callback = {}, Action onFiald = {})
    {
        Load(abName, false, callback, onFiald);
    }

    // Constrained, because a lambda would also convert to bool.
    static void LoadABAsync(std::string_view abName, std::same_as<bool> auto isShowLoad, Action callback,
                            Action onFiald = {})
    {
        Load(abName, isShowLoad, callback, onFiald);
    }

    // Calls back once, when all have completed. Empty names are skipped.
    static void LoadABListAsync(const std::vector<std::string>& abNames, Action callback = {}, Action onFiald = {})
    {
        LoadList(abNames, false, callback, onFiald);
    }

    static void LoadABListAsync(const std::vector<std::string>& abNames, std::same_as<bool> auto isShowLoad,
                                Action callback, Action onFiald = {})
    {
        LoadList(abNames, isShowLoad, callback, onFiald);
    }

    static Routine LoadAb(std::string abName) { return LoadAbList({std::move(abName)}); }
    static Routine LoadAbList(std::vector<std::string> abNames);

    // From the named bundle, or else from the first loaded bundle that has it.
    template <class T>
    static std::shared_ptr<T> LoadAsset(std::string_view abName, std::string_view assetName)
    {
        return std::static_pointer_cast<T>(LoadAsset(kAssetKind<T>, abName, assetName));
    }
    static std::shared_ptr<void> LoadAsset(AssetKind kind, std::string_view abName, std::string_view assetName);

    // Loads the bundle first. A missing sprite arrives as a transparent one, anything else as none.
    template <class T>
    static void LoadAssetAsync(std::string_view abName, std::string_view assetName, AssetCallback<T> callbanc)
    {
        LoadAssetAsync<T>(abName, assetName, false, callbanc);
    }

    template <class T>
    static void LoadAssetAsync(std::string_view abName, std::string_view assetName, bool isShowLoad,
                               AssetCallback<T> callbanc)
    {
        LoadAnyAsync(kAssetKind<T>, abName, assetName, isShowLoad, Unowned([callbanc](std::shared_ptr<void> asset) {
                         callbanc(std::static_pointer_cast<T>(asset));
                     }));
    }

    // A room's scene from its loaded bundle, parsed on another thread and delivered on a later frame, which counts as
    // loading. Otherwise as LoadAssetAsync.
    static void LoadPrefabInBackground(std::string_view abName, std::string_view assetName,
                                       AssetCallback<Prefab> callback);

    // Shows the sprite in the image, if that still exists.
    static void LoadAssetAsync(std::string_view abName, std::string_view assetName, Ref<Image> img);

    // An asset is freed with its last holder, so none is taken from anybody, whatever the flag says.
    static void Unload(std::string_view abName, bool unloadAllLoadedObjects);
    static void RegisterAB(std::string_view abName, std::shared_ptr<Bundle> bundle);
    // Removes a download of the remote source from its cache.
    static void DeleteCacheAB(std::string_view abName, bool unloadAb);

    static bool HasAb(std::string_view abName);
    static std::shared_ptr<Bundle> GetAssetBundle(std::string_view abName);
    static bool IsLoading(std::string_view abName);
    static bool IsAnyLoading();
    // Despite its name: the bundles that are being loaded.
    static std::vector<std::string> GetLoadedABNames();

    // The loading mask. Each gets the `isShowLoad` of the request.
    static inline Callback<bool> OnShowResLoad;
    static inline Callback<bool> OnHideResLoad;

private:
    void Update() override;

    static void Load(std::string_view abName, bool isShowLoad, Action callback, Action onFiald);
    static void LoadList(const std::vector<std::string>& abNames, bool isShowLoad, Action callback, Action onFiald);
    static void LoadAnyAsync(AssetKind kind, std::string_view abName, std::string_view assetName, bool isShowLoad,
                             AssetCallback<void> callback);

    static inline int s_PrefabsParsing = 0;
};

} // namespace lk
