/*
 * Follows an ad from the tap that asks for it, through the card that LocalAds shows, to what the
 * player gets. LocalAds::fault decides how the next ad behaves and keeps its value until a test
 * sets another. SitOut waits for a card to end by itself, and the tests then compare gold, locks,
 * hints and AdCount. Recorder collects the answers given to a reward callback. Several tests let
 * the reward arrive twice, because the payment must happen once all the same.
 */
#include "core/Tools.h"
#include "data/records/GameDataMgr.h"
#include "desktop/ads/LocalAds.h"
#include "engine/base/Files.h"
#include "puzzle/locks/LockBase.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdsMgr.h"
#include "services/android/NativeMessage.h"
#include "story/hud/Window_CW.h"
#include "story/screens/Window_Store.h"
#include "support/RoomTest.h"

#include <gmock/gmock.h>

namespace lk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Fault = LocalAds::Fault;

// From a tap in the game to the ad card and back.
class AdRoadTest : public RoomTest {
protected:
    static int AdCount() { return GameDataMgr::_SettingUserData->AdCount(); }

    static void SitOut(Player& player)
    {
        const Ref<Node> card = player.Find("AdCard");
        // The Ref turns false when the card is destroyed. The two further steps let the results of
        // the ad reach the game before anything is checked.
        player.WaitUntil([card] { return !card; }, "the ad to end");
        player.Step(2);
    }

    // A log that was never written reads as empty text, so a check for a substring fails plainly.
    std::string Statistics() const { return ReadWholeFile(dataFolder.Path() / "logs/analytics.jsonl").value_or(""); }
    Callback<bool> Recorder()
    {
        return Unowned([this](bool answer) { answers.push_back(answer); });
    }

    std::vector<bool> answers;
};

TEST_F(AdRoadTest, AHintIsPaidOnceAndOnlyForAnAdWatchedToItsEnd)
{
    beforeRoom = [] { GameDataMgr::SaveDo("C9_Ask"); };
    PlayIn("M9Attic", [this](Player& player) {
        player.Tap("Hint");
        player.Tap("GetHint");
        player.Wait(3s);
        Snapshot(player, "ad_card");
        EXPECT_FALSE(Player::FindReachable("CloseHints"));
        player.Wait(4s);
        // The card is closed by hand before its end, so the hint is not given and the ad is not
        // counted.
        player.Tap("CloseAd");
        player.Wait(2s);
        EXPECT_EQ(AdCount(), 0);

        // The reward arrives twice for one ad, and the count of 1 below shows that the second is
        // ignored.
        LocalAds::fault = Fault::RewardsTwice;
        player.Tap("GetHint");
        SitOut(player);
        player.Find("TrunkLamps");
        EXPECT_EQ(AdCount(), 1);
        EXPECT_THAT(Statistics(), HasSubstr(R"({"event":"广告统计","params":{"激励广告":"提示"})"));
    });
}

TEST_F(AdRoadTest, ASkipWaitsOutMissingAndFailingAdsAndThenOpensTheLock)
{
    PlayIn("M9Shed", [](Player& player) {
        player.Tap("Barred");
        const auto lock = FindIn<LockBase>(player, "BarredLock");

        // The press finds no ad ready. The fault then changes while the loading dialog is up, so
        // one press meets both the missing ad and the failing one.
        LocalAds::fault = Fault::NotReady;
        player.Tap("Window_Main/Skip");
        LocalAds::fault = Fault::FailsToPlay;
        player.Wait(4500ms);
        Snapshot(player, "ad_loading");
        EXPECT_FALSE(Player::FindAll("LoadingDialog").empty());
        EXPECT_FALSE(Player::FindReachable("Window_Main/Skip"));
        player.Tap("DialogOk");

        player.Tap("Window_Main/Skip");
        player.Tap("DialogOk");
        // Both failed presses have to leave the lock shut and the count at 0 before the ad that
        // succeeds.
        EXPECT_FALSE(lock->IsSolved());
        EXPECT_EQ(AdCount(), 0);

        LocalAds::fault = Fault::RewardsTwice;
        player.Tap("Window_Main/Skip");
        SitOut(player);
        Settle(player);
        EXPECT_TRUE(lock->IsComplete());
        EXPECT_EQ(CountInBag("M9_Item3"), 1);
        EXPECT_EQ(AdCount(), 1);
    });
}

TEST_F(AdRoadTest, ADoubledRewardPaysFreeGoldOnce)
{
    PlayIn("M9Attic", [](Player& player) {
        const int before = GameDataMgr::_SettingUserData->Gold;
        LocalAds::fault = Fault::RewardsTwice;
        Window_CW::OpenWindow([](Ref<Window_CW> dialog) { dialog->ShowADConfirm(3); });
        player.Tap("DialogYes");
        SitOut(player);
        // A reward paid twice would give 6 instead of 3.
        EXPECT_EQ(GameDataMgr::_SettingUserData->Gold, before + 3);
        player.Tap("DialogOk");

        Window_Store::OpenWindow();
        player.Tap("FreeGold");
        SitOut(player);
        // The doubled reward is still switched on. The store adds 1 to the 3 from the dialog,
        // where paying twice would make it before + 5.
        EXPECT_EQ(GameDataMgr::_SettingUserData->Gold, before + 4);
    });
}

TEST_F(AdRoadTest, TheGoldBuildConfirmsASkipAndTakesGoldForIt)
{
    // The settings and the starting gold must both be in place before PlayIn starts the game.
    UseSettings("gold");
    beforeRoom = [] { GameDataMgr::_SettingUserData->Gold = 10; };
    PlayIn("M9Shed", [](Player& player) {
        player.Tap("Barred");
        const auto lock = FindIn<LockBase>(player, "BarredLock");
        player.Tap("Window_Main/Skip");
        player.Tap("DialogYes");
        Settle(player);
        EXPECT_TRUE(lock->IsComplete());
        // Only a fall below the starting 10 is asked for, so the price can change without breaking
        // the test.
        EXPECT_LT(GameDataMgr::_SettingUserData->Gold, 10);
        EXPECT_EQ(AdCount(), 0);
    });
}

TEST_F(AdRoadTest, ARewardCountsOnlyFromTheSeventhSecondOn)
{
    PlayIn("M9Attic", [this](Player& player) {
        for (const int seconds : {6, 7}) {
            const std::int64_t requested = Tools::GetServerTime();
            AdsMgr::ShowRewardAd(AdsMgr::kFreeGoldAd, Recorder());
            // Compares the server clock with the moment of the request, so the reward is sent in
            // the intended second: at 6 it is answered with false, at 7 with true.
            player.WaitUntil([&] { return Tools::GetServerTime() == requested + seconds; }, "time to pass");
            // Sends the reward message by hand instead of waiting for the card. The card then runs
            // out, and answers must still hold just one entry for each show.
            SendNativeMessage("Z_SDK/NativeCallBack", "RewardCallBack", "");
            SitOut(player);
        }
        EXPECT_THAT(answers, ElementsAre(false, true));
        EXPECT_EQ(AdCount(), 1);
    });
}

TEST_F(AdRoadTest, AnInterstitialAlwaysCallsBackButCountsOnlyIfItPlayed)
{
    PlayIn("M9Attic", [this](Player& player) {
        int closed = 0;
        int offers = 0;
        AdsMgr::offerStore = Unowned([&offers] { ++offers; });

        LocalAds::fault = Fault::FailsToPlay;
        AdsMgr::ShowInterstitialAd(Unowned([&closed] { ++closed; }));
        // Besides letting the failure come back, this wait outlasts the six seconds that
        // interstitials keep apart, so that the next one can be ready.
        player.Wait(6s);
        EXPECT_EQ(std::tuple(closed, offers, AdCount()), std::tuple(1, 0, 0));

        LocalAds::fault = Fault::None;
        ASSERT_TRUE(AdsMgr::IsInterAdOk(Recorder()));
        AdsMgr::ShowInterstitialAd(Unowned([&closed] { ++closed; }));
        Snapshot(player, "ad_interstitial");
        player.Tap("CloseAd");
        player.Step(2);
        // The close callback has run for both ads, while the store offer and the count belong only
        // to the one that played.
        EXPECT_EQ(std::tuple(closed, offers, AdCount()), std::tuple(2, 1, 1));
        // The recorder handed to IsInterAdOk is not called when an ad is ready.
        EXPECT_THAT(answers, IsEmpty());
        EXPECT_THAT(Statistics(), HasSubstr("插页广告"));
    });
}

TEST_F(AdRoadTest, TheBannerStaysUntilItIsHidden)
{
    PlayIn("M9Attic", [](Player& player) {
        AdManager::Instance()->ShowBannerAd();
        // A second call while the banner is up must not add another one.
        AdManager::Instance()->ShowBannerAd();
        player.Wait(10s);
        Snapshot(player, "ad_banner");
        EXPECT_EQ(Player::FindAll("AdBanner").size(), 1u);
        AdManager::Instance()->HideBannerAd();
        player.Step();
        EXPECT_THAT(Player::FindAll("AdBanner"), IsEmpty());
    });
}

} // namespace
} // namespace lk
