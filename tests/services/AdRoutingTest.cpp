/*
 * Checks how AdManager picks a network for an ad, how often it may ask or show, and how results
 * and settings reach it, all without a real SDK. The fixture puts a counting SDK into its plugin
 * slot and then starts the manager; FakeNetwork objects registered through Add write their type to
 * played when they show something. Time moves only by player.Wait, player.Step or Frame::Step, so
 * intervals can be tested to the frame. The remaining tests cover the weighted choice, the
 * mediation start, the networks' settings and the Android bridge.
 */
#include "core/Log.h"
#include "core/Tools.h"
#include "core/dispatch/EventCenter.h"
#include "core/storage/JsonUtil.h"
#include "core/time/GetServerTime.h"
#include "desktop/ads/LocalAds.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Logging.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Frame.h"
#include "engine/system/Device.h"
#include "engine/system/Settings.h"
#include "services/Plugins.h"
#include "services/ads/AdManager.h"
#include "services/ads/mediation/TopOnAD.h"
#include "services/ads/networks/AdAndroid.h"
#include "services/ads/networks/NetworkAssets.h"
#include "services/ads/networks/OtherNetworks.h"
#include "services/ads/routing/AdRandomCtr.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <thread>

namespace lk {
namespace {

using enum ADTYPE;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<ADTYPE> played;

// Records its own adType and not the argument, so played tells which network served a request and
// not which one was asked for.
struct FakeNetwork : AdBase {
    bool IsRewardAdReady(ADTYPE) override { return ready; }
    bool IsInterAdReady(ADTYPE) override { return ready; }
    bool IsBannerReady(ADTYPE) override { return ready; }
    void ShowRewardAd(ADTYPE) override { played.push_back(adType); }
    void ShowInterstitialAd(ADTYPE) override { played.push_back(adType); }
    void ShowBannerAd(ADTYPE) override { played.push_back(adType); }

    bool ready = true;
};

struct CountingSdk : LocalAds {
    void Init(const std::string&, const std::string&) override { ++starts; }
    // Adds 1 only for rewarded ads, so loads of other formats do not blur the count. It never
    // reports a result, so the SDK never has an ad ready.
    void Load(AdFormat format, const std::string&, const Extras&) override { loads += format == AdFormat::Rewarded; }

    int starts = 0;
    int loads = 0;
};

// The resources that hold the settings of those types.
template <class... Asset>
std::vector<std::string_view> BuiltInNames()
{
    return {TypeName<Asset>()...};
}

class AdRoutingTest : public EngineTest {
protected:
    AdRoutingTest()
    {
        // Reachability and language are fixed so that the routing does not depend on the machine;
        // English is the starting point for the language test.
        Device::SetReachability(NetworkReachability::NotReachable);
        Device::SetLanguage(SystemLanguage::English);
        GetServerTime::DataStandardTime();
        // The slot is filled before the manager is fetched and started, so the counting SDK is the
        // one in use from the beginning.
        Plugins::Slot<MediationSdk>() = sdk;
        ads = AdManager::Instance();
        ads->Init();
    }

    // Returns a reference so that a test can still change ready after the network has been
    // registered.
    FakeNetwork& Add(ADTYPE type)
    {
        const auto network = AdBase::CreateObj<FakeNetwork>(type);
        ads->GetAdCtr().RegisterAd(network);
        return *network;
    }

    std::shared_ptr<CountingSdk> sdk = std::make_shared<CountingSdk>();
    Ref<AdManager> ads;
};

TEST_F(AdRoutingTest, AVideoGoesToTheNamedNetworkOrElseByTheLanguagesPreference)
{
    EXPECT_FALSE(ads->IsRewardAdOk(A_Auto));
    Add(A_Auto);
    FakeNetwork& tt = Add(A_TTAd);
    FakeNetwork& admob = Add(A_Admob);
    // Other networks are ready, but a named one that was never registered is not replaced by them
    // in this check.
    EXPECT_FALSE(ads->IsRewardAdOk(A_VungleAd));

    ads->ShowRewardAd({}, A_TTAd);
    ads->ShowRewardAd({}, A_Auto);
    Device::SetLanguage(SystemLanguage::ChineseSimplified);
    ads->ShowRewardAd({}, A_Auto);
    // Five shows leave four entries: TT by name, Admob for English, TT for Chinese, and a single
    // A_Auto from the last two calls, when neither TT nor Admob is ready.
    tt.ready = admob.ready = false;
    ads->ShowRewardAd({}, A_TTAd);
    ads->GetAdCtr().ShowBannerAd(A_Config);
    EXPECT_THAT(played, ElementsAre(A_TTAd, A_Admob, A_TTAd, A_Auto));
}

TEST_F(AdRoutingTest, InterstitialsKeepSixSecondsApart)
{
    Add(A_Auto);
    player.Wait(500ms);
    // A show is requested every second, including those when it is refused. Refused ones must not
    // restart the interval, or second 6 would not be free again; only seconds 0 and 6 play.
    for (int second = 0; second <= 6; ++second) {
        EXPECT_EQ(ads->IsInterAdOk(A_Auto), second % 6 == 0) << second;
        ads->ShowInterstitialAd(A_Config);
        player.Wait(1s);
    }
    EXPECT_EQ(played.size(), 2u);
}

TEST_F(AdRoutingTest, TheWeightedPathGivesAnotherNetworkATurnAfterTheLimit)
{
    // A_QMB has all the weight but is never ready, so A_GDT is taken in spite of its weight of 0.
    // After two turns in a row the limit of 2 gives A_TTAd one, although the list does not name
    // it, and then A_GDT returns.
    AdRandomCtr::InitRandomConfig(R"({"cn": {"key": [], "value": []},
                                      "other": {"key": ["A_QMB", "A_GDT"], "value": [100, 0]}})");
    const auto isReady = [](ADTYPE type) { return type == A_GDT || type == A_TTAd; };
    // Carried from call to call, since the limit is counted over successive choices.
    LookCount streak;
    std::vector<ADTYPE> chosen;
    for (int i = 0; i < 4; ++i)
        chosen.push_back(AdRandomCtr::ChooseNetwork(AdRandomCtr::other, 2, streak, isReady));
    EXPECT_THAT(chosen, ElementsAre(A_GDT, A_GDT, A_TTAd, A_GDT));
}

TEST_F(AdRoutingTest, AnUnusableConfigurationChangesNothing)
{
    ExpectError("The ad configuration cannot be used");
    // An unknown network, a missing weight, a negative weight, a null and broken JSON. The cn part
    // is valid and empty in each text, so its size staying at 1 shows that half a configuration is
    // not applied either.
    for (const char* other : {R"({"key": ["A_Nobody"], "value": [1]})", R"({"key": ["A_GDT"], "value": []})",
                              R"({"key": ["A_GDT"], "value": [-1]})", "null", "{"}) {
        // The doubled braces are fmt's escapes for single ones; only the last {} is filled in.
        AdRandomCtr::InitRandomConfig(fmt::format(R"({{"cn": {{"key": [], "value": []}}, "other": {}}})", other));
        ASSERT_EQ(AdRandomCtr::cn.size(), 1u) << other;
        EXPECT_EQ(AdRandomCtr::other.at(0).Weight, 100);
    }
}

TEST_F(AdRoutingTest, ResultsFromAnotherThreadRunInOrderInTheNextFrame)
{
    std::vector<std::string> calls;
    // No network is registered, so this show only leaves its callback behind for the events below.
    ads->ShowRewardAd(Unowned([&](bool paid) { calls.push_back(paid ? "paid" : "failed"); }), A_Auto);
    AdManager::OnRewardClose = Unowned([&] { calls.push_back("reward close"); });
    AdManager::OnAdClose = Unowned([&] { calls.push_back("close"); });

    // The join makes sure that all three events were sent before the check. The list is still
    // empty then, so sending from another thread only queues.
    std::thread([] {
        using enum EventCenterName;
        for (const EventCenterName event : {RewardComplete, RewardClose, RewardFail})
            EventCenter::SendEvent(event);
    }).join();
    EXPECT_THAT(calls, IsEmpty());
    player.Step();
    // RewardComplete gives "paid", RewardClose the next two, and RewardFail the last three, as a
    // failure also reports the closing.
    EXPECT_THAT(calls, ElementsAre("paid", "reward close", "close", "failed", "reward close", "close"));
}

TEST_F(AdRoutingTest, TheCountdownFiresOnExactlyZeroAndRestartsWithAShow)
{
    Add(A_Auto);
    ads->SetInterstitialAdWaitTime(8s);
    for (int round = 0; round < 2; ++round) {
        // 1/32 has an exact binary form, so 256 steps take 8 seconds down to exactly zero. A step
        // such as 0.1 would leave a remainder and miss it.
        for (int frame = 0; frame < 8 * 32; ++frame) {
            ASSERT_FALSE(ads->IsInterAd_WaitTimeOk());
            Frame::Step(Seconds(1.f / 32));
        }
        // The show restarts the countdown, which the second round proves by finding it not ready
        // from its first frame on.
        ads->ShowInterstitialAd_WaitTime({});
    }
    EXPECT_EQ(played.size(), 2u);
}

TEST_F(AdRoutingTest, TheSdkStartsOnceAndIsAskedToReloadAtMostEveryThirdSecond)
{
    // Called twice to show that a second start is ignored: starts stays at 1.
    TopOnRegister::OnAfterSceneLoadRuntimeMethod();
    TopOnRegister::OnAfterSceneLoadRuntimeMethod();
    player.Wait(1500ms);
    EXPECT_EQ(std::pair(sdk->starts, sdk->loads), std::pair(1, 1));

    // Four queries one second apart raise loads from 1 to 3 and not to 5, which fits reloads at
    // seconds 0 and 3.
    for (int second = 0; second <= 3; ++second) {
        EXPECT_FALSE(ads->IsRewardAdOk(A_Auto));
        player.Wait(1s);
    }
    player.Wait(1s);
    EXPECT_EQ(sdk->loads, 3);
}

TEST_F(AdRoutingTest, WithoutAnAppKeyTheSdkStaysOff)
{
    Settings::Overlay(R"({"ads": {"mediationAppKey": ""}})");
    ExpectError("请检查 TopOnAsset 配置文件");
    TopOnRegister::OnAfterSceneLoadRuntimeMethod();
    // Asking for an ad can set off a reload, so both formats are queried before the counts are
    // checked for zero.
    EXPECT_FALSE(ads->IsRewardAdOk(A_Auto) || ads->IsInterAdOk(A_Auto));
    player.Wait(3s);
    EXPECT_EQ(std::pair(sdk->starts, sdk->loads), std::pair(0, 0));
}

TEST_F(AdRoutingTest, NoLogLineShowsANetworksAppKey)
{
    Resources::AddOverlay(LATCHKEY_TEST_CONTENT);
    Settings::Overlay(R"({"ads": {"mediationAppKey": "mediation-secret-key"}})");
    // Forces logging on, so that lines that would normally be held back are searched as well.
    Log::SetForceOpenLog(true);
    Tools::SetChannelID(ChannelID::Baidu);
    std::vector<std::string> lines;
    // Declared after lines, so it is destroyed first and cannot write to a vector that is gone.
    const LogListener listener([&lines](LogLevel, std::string_view line) { lines.emplace_back(line); });

    TopOnRegister::OnAfterSceneLoadRuntimeMethod();
    const std::optional<PikeADAsset> pike = PikeADManager::GetPikeADConfig();
    ASSERT_TRUE(pike);
    // Proves that the key was really read, so its absence from the log means something.
    EXPECT_EQ(pike->AppKey, "pike-secret-key");
    EXPECT_EQ(sdk->starts, 1);

    // Without this line the search below would also pass if nothing at all had been logged.
    EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("pike-app")));
    for (const char* key : {"pike-secret-key", "mediation-secret-key"})
        EXPECT_THAT(lines, testing::Each(testing::Not(testing::HasSubstr(key))));
}

TEST_F(AdRoutingTest, TheNetworksWithoutAnSdkReadTheirIdsOverTheirDefaults)
{
    EXPECT_EQ(LoadNetworkAsset<M233Asset>().InterteristalCodeID, "999000003");
    EXPECT_EQ(LoadNetworkAsset<MaxSdkAsset>().sdkKey, Settings::GetString("ads.maxSdkKey"));
    EXPECT_EQ(LoadNetworkAsset<MaxSdkAsset>().sdkKey.size(), 86u);
    EXPECT_TRUE(LoadNetworkAsset<FBAdAsset>().TestDeviceID.empty());
    for (const std::string_view name :
         BuiltInNames<AdmobAsset, FBAdAsset, GDTAdAsset, M233Asset, M4399Asset, MaxSdkAsset, MTGAdAsset, OppoAsset,
                      TTAdAsset, EngineAdAsset, VivoAsset, VungleAdAsset, XiaoMiAsset>()) {
        const auto text = Resources::Load<TextAsset>(name);
        EXPECT_TRUE(text && Json::accept(text->Bytes())) << name;
    }

    Resources::AddOverlay(LATCHKEY_TEST_CONTENT);
    Settings::Overlay(R"({"ads": {"maxSdkKey": "max-key"}})");
    // The overlay replaces fields one by one: the app and reward ids are new, while the other two
    // keep their defaults.
    const M233Asset m233 = LoadNetworkAsset<M233Asset>();
    EXPECT_EQ(std::tie(m233.AdAppId, m233.InterteristalCodeID, m233.RewardVideoCodeID, m233.FullScreenVideoCodeID),
              std::tie("m233-app", "999000003", "m233-reward", "999000001"));
    EXPECT_THAT(LoadNetworkAsset<FBAdAsset>().TestDeviceID, ElementsAre("device-1", "device-2"));

    const MaxSdkAsset max = LoadNetworkAsset<MaxSdkAsset>();
    EXPECT_EQ(max.sdkKey, "max-key");
    EXPECT_EQ(std::tie(max.Banner_UnitID(), max.Inter_UnitID(), max.Rewarded_UnitID()),
              std::tie("banner-android", "inter-android", "rewarded-android"));
    // The same object is asked again after the platform changes, so the ids are chosen at each
    // call and not when the settings are loaded.
    Device::SetPlatform(RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(std::tie(max.Banner_UnitID(), max.Inter_UnitID(), max.Rewarded_UnitID()),
              std::tie("banner-ios", "inter-ios", ""));
}

TEST_F(AdRoutingTest, AWeightedSampleHoldsNoNetworkTwice)
{
    const AdRandomCtr::Weights list{{{0}, 0, "", A_GDT}, {{500}, 1, "", A_TTAd}, {{100}, 2, "", A_Admob}};
    // The draw is random, but two entries out of three must differ whichever way it falls.
    const AdRandomCtr::Weights sample = AdRandomCtr::GetRandomList(list, 2);
    ASSERT_EQ(sample.size(), 2u);
    EXPECT_NE(sample[0].adtype, sample[1].adtype);
    // A list whose whole weight is 0 still yields its entry.
    EXPECT_EQ(AdRandomCtr::GetRandomItem2({list[0]}).adtype, A_GDT);
}

TEST_F(AdRoutingTest, AnAndroidNetworkOutlivesAFailedStartAndIsSilentElsewhere)
{
    struct Classes : AndroidClasses {
        bool CallStatic(const std::string&, std::string_view method, std::optional<std::string_view>) override
        {
            // Only init throws; of the other calls, just the one for rewarded readiness returns
            // true.
            if (method == "init")
                throw std::runtime_error("no key");
            return method == "isRewardVideoReady";
        }
    };
    Plugins::Slot<AndroidClasses>() = std::make_shared<Classes>();
    AdAndroid network;
    ExpectError("==[com.example.Ads]==:  no key");
    // The exception is logged with the class name and does not escape. Init still returns the
    // network, which goes on answering.
    EXPECT_EQ(network.Init("{}", "com.example.Ads"), &network);
    EXPECT_TRUE(network.IsRewardAdReady(A_Auto));

    // The fake would still say ready, so the false below shows that the Android class is not
    // consulted on another platform.
    Device::SetPlatform(RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(network.Init("{}", "com.example.Ads"), nullptr);
    EXPECT_FALSE(network.IsRewardAdReady(A_Auto));
}

} // namespace
} // namespace lk
