/*
 * Checks how the channel a build is sold on decides store links, jumps, badges and the rating
 * popup. The channel is global state set through Tools, so a test sets it before it asks for a
 * link or wakes a node that depends on it. Links come from settings laid over the defaults, and
 * calls that would leave the game are caught by a fake ReviewManager or the openUrl hook. The link
 * and review tests use the engine alone, while the others play in a room.
 */
#include "core/Tools.h"
#include "engine/system/Device.h"
#include "engine/system/Settings.h"
#include "shell/GameMgr.h"
#include "shell/store/AppConst.h"
#include "shell/store/JumpManager.h"
#include "shell/store/Pop_Rate.h"
#include "shell/store/RateMgr.h"
#include "support/EngineTest.h"
#include "support/RoomTest.h"

namespace lk {

namespace {

using StoreLinksTest = EngineTest;
using StoreSceneTest = RoomTest;

TEST_F(StoreLinksTest, EachChannelHasItsPages)
{
    // The gaps are deliberate. Oppo has no product page here and gets GooglePlay's "play", but a
    // missing developer page stays empty, as M4399 and Oppo show.
    Settings::Overlay(R"({"links": {"product": {"GooglePlay": "play", "TapTap": "tap", "M4399": "4399"},
                                    "developer": {"GooglePlay": "play maker", "TapTap": "tap maker"}}})");
    const struct {
        ChannelID channel;
        const char* like;
        const char* more;
    } cases[]{{ChannelID::TapTap, "tap", "tap maker"},
              {ChannelID::M4399, "4399", ""},
              {ChannelID::Oppo, "play", ""},
              {ChannelID::GooglePlay, "play", "play maker"}};
    for (const auto& [channel, like, more] : cases) {
        Tools::SetChannelID(channel);
        EXPECT_EQ(AppConst::LikeUrl(), like);
        EXPECT_EQ(AppConst::MoreGameUrl(), more);
        EXPECT_EQ(GameMgr::IsPay(), channel == ChannelID::GooglePlay);
    }
}

TEST_F(StoreLinksTest, EveryReviewAfterTheFirstAsksTheStoreAgain)
{
    // Static, because the member functions of a local struct cannot use the automatic variables of
    // the function around it.
    static std::string calls;
    struct Store : ReviewManager {
        void RequestReviewFlow(Callback<const Reply&> done) override
        {
            calls += "ask ";
            done({.reviewInfo = "show "});
        }
        void LaunchReviewFlow(const std::string& info, Action done) override
        {
            calls += info;
            done();
        }
    };
    Zentor::RateMgr::reviewManager = std::make_unique<Store>();
    Zentor::RateMgr::OnAfterSceneLoadRuntimeMethod();
    player.Step();
    // The first request goes out at startup, before anybody wants to show the flow.
    EXPECT_EQ(calls, "ask ");
    Zentor::RateMgr::Instance()->ShowReview();
    Zentor::RateMgr::Instance()->ShowReview();
    // The first ShowReview uses what startup fetched and adds only "show ". The second has to
    // fetch again, and the fake answers at once, so "ask show " follows within the same call.
    EXPECT_EQ(calls, "ask show ask show ");
}

TEST_F(StoreSceneTest, JumpsGoByTheChannelOfTheAnalytics)
{
    const struct {
        const char* channel;
        const char* opened;
    } cases[]{{"TapTap", "tap maker;tap maker;group;"}, {"GooglePlay", "play;play maker;group;"}, {"M233", "group;"}};
    for (const auto& [channel, opened] : cases) {
        beforeStart = [channel] { Tools::SetChannelID(ParseChannelID(channel)); };
        Play([=](Player& player) {
            player.Step();
            Settings::Overlay(R"({"links": {"product": {"GooglePlay": "play", "TapTap": "tap"}, "qqGroup": "group",
                                            "developer": {"GooglePlay": "play maker", "TapTap": "tap maker"}}})");
            static std::string links;
            Device::Hooks().openUrl = [](std::string_view url) { links += std::string(url) + ';'; };
            // A call with no page for the channel adds nothing, so on M233 these four calls leave
            // "group;" alone.
            JumpManager::Dz();
            JumpManager::MoreGame();
            JumpManager::QQ();
            JumpManager::TapTap();
            EXPECT_EQ(links, opened) << channel;
        });
    }
}

TEST_F(StoreSceneTest, ANodeShowsOnlyOnTheChannelsThatAreTicked)
{
    PlayIn("M9Gallery", [](Player& player) {
        for (const ChannelID channel : {ChannelID::IOS_EN, ChannelID::Oppo, ChannelID::TapTap}) {
            Tools::SetChannelID(channel);
            // A new copy is made after the channel is set, so the check runs afresh for each
            // channel. On Oppo the copy stays inactive although it was just told to be active.
            const Ref<Node> copy = player.Find("M9Gallery")->Find("StoreBadge")->Clone();
            copy->SetActive(true);
            EXPECT_EQ(copy->IsActive(), channel != ChannelID::Oppo);
        }
    });
}

TEST_F(StoreSceneTest, ThePopupReportsTheStarsUnlessItIsClosed)
{
    PlayIn("M9Gallery", [](Player& player) {
        std::vector<int> ratings;
        const Callback<int> keep = Unowned([&ratings](int stars) { ratings.push_back(stars); });
        Zentor::Pop_Rate::OpenRate(keep);
        player.Tap("Pop_Rate/Later");
        player.Step();

        Zentor::Pop_Rate::OpenRate(keep);
        // The Rate button is missing until a star has been chosen, so an empty rating cannot be
        // sent.
        EXPECT_TRUE(Player::FindAll("Pop_Rate/Rate").empty());
        player.Tap("Star4");
        player.Tap("Star2");
        Snapshot(player, "rating");
        player.Tap("Pop_Rate/Rate");
        player.Step();
        // The last star tapped counts, and star names begin at 0: Star4 and then Star2 gives 3
        // stars. The popup closed with Later has added nothing.
        EXPECT_EQ(ratings, std::vector{3});
        EXPECT_TRUE(Player::FindAll("Pop_Rate").empty());
    });
}

} // namespace

} // namespace lk
