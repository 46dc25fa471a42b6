/*
 * Fills the ad networks' id structs from built-in JSON resources. Each struct has a Fields
 * overload that pairs JSON names with members, and a single from_json template walks that table,
 * so no struct needs a reader of its own. Loading finds the resource by the struct's type name and
 * falls back to Defaults when nothing usable comes back. Defaults also fills the struct before the
 * JSON is read, so both paths start from the same values.
 */
#include "services/ads/networks/NetworkAssets.h"

#include "core/platform/Platform.h"
#include "engine/base/TypeName.h"
#include "engine/system/Settings.h"
#include "services/SettingsObject.h"

#include <tuple>

namespace lk {

namespace {

// Ties a JSON name to a pointer to member. It holds no asset, so one table serves every object of
// the type.
template <class Asset, class Value>
struct Field {
    const char* name;
    Value Asset::* member;
};

// Deduces both template arguments from the member pointer, which lets a table list string and
// vector members side by side without spelling out their types.
template <class Asset, class Value>
constexpr Field<Asset, Value> F(const char* name, Value Asset::* member)
{
    return {name, member};
}

// The fields of each asset, by the names that its file gives them.

constexpr auto Fields(const AdmobAsset*)
{
    using A = AdmobAsset;
    // The parameter only selects the overload by its type and is never read through. A member that
    // is missing from its table isn't filled from the file and keeps its default without any
    // warning, so a new member needs an entry here too.
    return std::tuple(F("AdMobAppId", &A::AdMobAppId), F("BannerCodeID", &A::BannerCodeID),
                      F("CubeCodeID", &A::CubeCodeID), F("InterteristalCodeID", &A::InterteristalCodeID),
                      F("RewardVideoCodeID", &A::RewardVideoCodeID));
}

// TestDeviceID is a list of strings where the others are single strings; its Field carries that
// type on to the read.
constexpr auto Fields(const FBAdAsset*)
{
    using A = FBAdAsset;
    return std::tuple(F("BannerCodeID", &A::BannerCodeID), F("CubeCodeID", &A::CubeCodeID),
                      F("InterteristalCodeID", &A::InterteristalCodeID), F("RewardVideoCodeID", &A::RewardVideoCodeID),
                      F("TestDeviceID", &A::TestDeviceID), F("GameName", &A::GameName),
                      F("PackageName", &A::PackageName));
}

constexpr auto Fields(const GDTAdAsset*)
{
    using A = GDTAdAsset;
    return std::tuple(F("AdAppId", &A::AdAppId), F("SplashCodeID", &A::SplashCodeID),
                      F("BannerCodeID", &A::BannerCodeID), F("CubeCodeID", &A::CubeCodeID),
                      F("NativeExpressID", &A::NativeExpressID), F("InterteristalCodeID", &A::InterteristalCodeID),
                      F("RewardVideoCodeID", &A::RewardVideoCodeID), F("GameName", &A::GameName),
                      F("PackageName", &A::PackageName));
}

// The three code ids have defaults in the struct. A file that gives only "AdAppId" leaves
// InterteristalCodeID at "999000003".
constexpr auto Fields(const M233Asset*)
{
    using A = M233Asset;
    return std::tuple(F("AdAppId", &A::AdAppId), F("InterteristalCodeID", &A::InterteristalCodeID),
                      F("RewardVideoCodeID", &A::RewardVideoCodeID),
                      F("FullScreenVideoCodeID", &A::FullScreenVideoCodeID));
}

constexpr auto Fields(const M4399Asset*)
{
    using A = M4399Asset;
    return std::tuple(F("AdAppId", &A::AdAppId), F("BannerCodeID", &A::BannerCodeID), F("CubeCodeID", &A::CubeCodeID),
                      F("InterteristalCodeID", &A::InterteristalCodeID),
                      F("InterteristalCodeID2", &A::InterteristalCodeID2),
                      F("RewardVideoCodeID", &A::RewardVideoCodeID), F("SplashCodeID", &A::SplashCodeID),
                      F("FullScreenVideoCodeID", &A::FullScreenVideoCodeID));
}

// The ids of both platforms are read wherever the game runs; the choice between them is made
// later, in the UnitID methods.
constexpr auto Fields(const MaxSdkAsset*)
{
    using A = MaxSdkAsset;
    return std::tuple(F("sdkKey", &A::sdkKey), F("adMobAndroidAppId", &A::adMobAndroidAppId),
                      F("BannerCodeID_Android", &A::BannerCodeID_Android),
                      F("InterteristalCodeID_Android", &A::InterteristalCodeID_Android),
                      F("RewardVideoCodeID_Android", &A::RewardVideoCodeID_Android),
                      F("adMobIosAppId", &A::adMobIosAppId), F("BannerCodeID_IOS", &A::BannerCodeID_IOS),
                      F("InterteristalCodeID_IOS", &A::InterteristalCodeID_IOS),
                      F("RewardVideoCodeID_IOS", &A::RewardVideoCodeID_IOS));
}

constexpr auto Fields(const MTGAdAsset*)
{
    using A = MTGAdAsset;
    return std::tuple(F("AdAppId", &A::AdAppId), F("AppKey", &A::AppKey), F("BannerCodeID", &A::BannerCodeID),
                      F("CubeCodeID", &A::CubeCodeID), F("InterteristalCodeID", &A::InterteristalCodeID),
                      F("RewardVideoCodeID", &A::RewardVideoCodeID),
                      F("FullScreenVideoCodeID", &A::FullScreenVideoCodeID), F("SplashCodeID", &A::SplashCodeID),
                      F("GameName", &A::GameName), F("PackageName", &A::PackageName));
}

constexpr auto Fields(const OppoAsset*)
{
    using A = OppoAsset;
    return std::tuple(F("AppKey", &A::AppKey), F("AppSecret", &A::AppSecret), F("AdAppId", &A::AdAppId),
                      F("BannerCodeID", &A::BannerCodeID), F("InterteristalCodeID", &A::InterteristalCodeID),
                      F("RewardVideoCodeID", &A::RewardVideoCodeID), F("SplashCodeID", &A::SplashCodeID));
}

constexpr auto Fields(const TTAdAsset*)
{
    using A = TTAdAsset;
    return std::tuple(F("AdAppId", &A::AdAppId), F("AppName", &A::AppName), F("BannerCodeID", &A::BannerCodeID),
                      F("CubeCodeID", &A::CubeCodeID), F("InterteristalCodeID", &A::InterteristalCodeID),
                      F("RewardVideoCodeID", &A::RewardVideoCodeID),
                      F("FullScreenVideoCodeID", &A::FullScreenVideoCodeID), F("SplashCodeID", &A::SplashCodeID),
                      F("FeedCodeID", &A::FeedCodeID), F("GameName", &A::GameName), F("PackageName", &A::PackageName));
}

// A table of one entry must still be a tuple, because from_json unpacks it with std::apply.
constexpr auto Fields(const EngineAdAsset*)
{
    return std::tuple(F("AdId", &EngineAdAsset::AdId));
}

constexpr auto Fields(const VivoAsset*)
{
    using A = VivoAsset;
    return std::tuple(F("UnionAppId", &A::UnionAppId), F("AdAppId", &A::AdAppId), F("BannerCodeID", &A::BannerCodeID),
                      F("InterteristalCodeID", &A::InterteristalCodeID),
                      F("InterteristalCodeID2", &A::InterteristalCodeID2),
                      F("RewardVideoCodeID", &A::RewardVideoCodeID), F("SplashCodeID", &A::SplashCodeID));
}

constexpr auto Fields(const VungleAdAsset*)
{
    using A = VungleAdAsset;
    return std::tuple(F("AdId", &A::AdId), F("DefaultID", &A::DefaultID), F("RewardedID", &A::RewardedID));
}

constexpr auto Fields(const XiaoMiAsset*)
{
    using A = XiaoMiAsset;
    return std::tuple(F("AppId", &A::AppId), F("AppKey", &A::AppKey), F("AppName", &A::AppName),
                      F("AdAppId", &A::AdAppId), F("BannerCodeID", &A::BannerCodeID),
                      F("InterteristalCodeID", &A::InterteristalCodeID), F("RewardVideoCodeID", &A::RewardVideoCodeID),
                      F("SplashCodeID", &A::SplashCodeID));
}

// Value-initialises the asset, so the initialisers in its struct apply and other strings start
// empty.
template <class Asset>
Asset Defaults()
{
    return {};
}

// The key comes from the settings at run time, which the struct's own initialisers don't do. This
// specialisation has to stand before the first use of Defaults for the type.
template <>
MaxSdkAsset Defaults()
{
    MaxSdkAsset asset;
    asset.sdkKey = Settings::GetString("ads.maxSdkKey");
    return asset;
}

// True for a type that has a Fields overload. It keeps the from_json template below from offering
// itself for unrelated types in this namespace. The null pointer is never evaluated; only its type
// matters.
template <class Asset>
concept NetworkAsset = requires { Fields(static_cast<const Asset*>(nullptr)); };

} // namespace

template <NetworkAsset Asset>
static void from_json(const Json& json, Asset& asset)
{
    // Comes before the reads: a name that is absent from the JSON then leaves the default, and
    // nothing remains of what the object held earlier.
    asset = Defaults<Asset>();
    // Unpacks the table and makes one Read per entry, from left to right. For EngineAdAsset that
    // is a single read of "AdId" into asset.AdId. The member access binds tighter than the
    // pointer-to-member operator, so the target is asset.*(field.member).
    std::apply([&](const auto&... field) { (JsonUtil::Read(json, field.name, asset.*field.member), ...); },
               Fields(&asset));
}

template <class Asset>
Asset LoadNetworkAsset()
{
    // The type's name is the resource's name, so renaming a struct also changes which resource is
    // looked up. The argument of value_or is built even when loading succeeds.
    return LoadSettingsObject<Asset>(TypeName<Asset>()).value_or(Defaults<Asset>());
}

// The header only declares the template, so each type that other sources load has to be
// instantiated here, after its table and from_json. Leaving out a new type still compiles at the
// caller but fails at link time.
template AdmobAsset LoadNetworkAsset<AdmobAsset>();
template FBAdAsset LoadNetworkAsset<FBAdAsset>();
template GDTAdAsset LoadNetworkAsset<GDTAdAsset>();
template M233Asset LoadNetworkAsset<M233Asset>();
template M4399Asset LoadNetworkAsset<M4399Asset>();
template MaxSdkAsset LoadNetworkAsset<MaxSdkAsset>();
template MTGAdAsset LoadNetworkAsset<MTGAdAsset>();
template OppoAsset LoadNetworkAsset<OppoAsset>();
template TTAdAsset LoadNetworkAsset<TTAdAsset>();
template EngineAdAsset LoadNetworkAsset<EngineAdAsset>();
template VivoAsset LoadNetworkAsset<VivoAsset>();
template VungleAdAsset LoadNetworkAsset<VungleAdAsset>();
template XiaoMiAsset LoadNetworkAsset<XiaoMiAsset>();

// Returns a reference into the asset, not a copy, so the asset must outlive its use. The same
// holds for the two methods below.
const std::string& MaxSdkAsset::Banner_UnitID() const
{
    return Platform::IsRuntimeAndroid() ? BannerCodeID_Android : BannerCodeID_IOS;
}

const std::string& MaxSdkAsset::Inter_UnitID() const
{
    return Platform::IsRuntimeAndroid() ? InterteristalCodeID_Android : InterteristalCodeID_IOS;
}

const std::string& MaxSdkAsset::Rewarded_UnitID() const
{
    return Platform::IsRuntimeAndroid() ? RewardVideoCodeID_Android : RewardVideoCodeID_IOS;
}

} // namespace lk
