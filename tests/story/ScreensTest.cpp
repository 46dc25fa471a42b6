#include "StoryTest.h"
#include "desktop/ads/LocalAds.h"
#include "engine/system/Device.h"
#include "shell/LanguageMgr.h"
#include "story/phone/Window_Phone.h"
#include "story/screens/Window_End.h"
#include "story/screens/Window_GameAdvertising.h"
#include "story/screens/Window_IntAdToStore.h"
#include "story/screens/Window_Preview.h"
#include "story/screens/Window_Store.h"

#include <regex>

namespace lk {
namespace {

class ScreensTest : public StoryTest {
protected:
    static SettingUserData& Settings() { return *GameDataMgr::_SettingUserData; }

    static void WatchAd(Player& player)
    {
        player.Find("CloseAd");
        player.Wait(LocalAds::kRewardedLength + 1s);
    }

    static void OpenGate(int& passes)
    {
        Window_GameAdvertising::OpenWindow(Unowned(
            [&passes](Ref<Window_GameAdvertising> gate) { gate->m_TouchAction = Unowned([&passes] { ++passes; }); }));
    }
};

TEST_F(ScreensTest, FreeGoldStopsAtTheDailyLimitUntilTheNextDay)
{
    UseSettings("gold");
    InAttic([](Player& player) {
        player.Tap("HudGold");
        Settings().SetDayAdCount(19);
        const int before = Gold();
        player.Tap("FreeGold");
        WatchAd(player);
        player.Tap("DialogOk");
        EXPECT_EQ(std::ranges::count(Player::Texts(), std::to_string(before + 1)), 2) << "in the store and the HUD";
        player.Tap("FreeGold");
        WaitFor(player, "No more free gold today. Come back tomorrow.");

        for (const auto [daysAgo, count] : {std::pair(0, 20), {1, 0}}) {
            Settings().SetTotalDay(Tools::GetTotalDay(true) - daysAgo);
            player.Tap("CloseStore");
            player.Tap("HudGold");
            EXPECT_EQ(Settings().DayAdCount(), count);
        }
    });
}

TEST_F(ScreensTest, AGateOpensOnceForAWholeAd)
{
    InAttic([](Player& player) {
        int passes = 0;
        OpenGate(passes);
        player.Tap("PassGate");
        player.Wait(2s);
        player.Tap("CloseAd");
        player.Wait(1s);
        EXPECT_EQ(passes, 0);
        player.Tap("PassGate");
        WatchAd(player);
        EXPECT_EQ(passes, 1);
        OpenGate(passes);
        EXPECT_TRUE(Player::FindReachable("Window_Main/Hint"));
    });
}

TEST_F(ScreensTest, AGateWithoutAnAdOpensOnceHoweverOftenItIsTapped)
{
    InAttic([](Player& player) {
        // This platform has no loading dialog to keep the taps from the button, and no bundles either.
        GameBase::PlayEffect("TouchButton");
        player.Wait(1s);
        Device::SetPlatform(RuntimePlatform::IPhonePlayer);
        int passes = 0;
        OpenGate(passes);
        LocalAds::fault = LocalAds::Fault::NotReady;
        for (int tap = 0; tap < 4; ++tap) {
            player.Tap("PassGate");
            player.Wait(2s);
        }
        player.Wait(12s);
        EXPECT_EQ(passes, 1);
        EXPECT_TRUE(Window_GameAdvertising::IsComplete());
    });
}

TEST_F(ScreensTest, AnInterstitialBringsTheOfferUntilItIsSwitchedOff)
{
    UseSettings("gold");
    InAttic([](Player& player) {
        int passes = 0;
        OpenGate(passes);
        player.Tap("PassGate");
        WatchAd(player);
        EXPECT_EQ(passes, 1);
        for (const char* target : {"NeverAgain", "GoToStore", "CloseStore"})
            player.Tap(target);
        Window_IntAdToStore::OpenWindow();
        EXPECT_TRUE(Player::FindAll("Window_IntAdToStore").empty());
    });
}

TEST_F(ScreensTest, TheEndingHurriesUnderAFingerCountsSupportOnceAndPlaysAgain)
{
    InAttic([](Player& player) {
        Window_End::OpenWindow();
        player.Press(player.SpotOn(player.Find("HoldToHurry")));
        player.Wait(11s);
        player.Release();
        ASSERT_FALSE(Player::FindAll("BackToTitle").empty());

        player.Tap("Support");
        WatchAd(player);
        EXPECT_EQ(Settings().AdCount(), 1);
        Settings().SeViewAds(false);
        player.Tap("Support");
        EXPECT_TRUE(Shows(
            fmt::format("Your ad count is 2, which is {}% of our goal. Thank you!", 200 / Settings().MaxAdCount())));

        player.Tap("BackToTitle");
        player.SpotOn(player.Find("Window_Start/Start"));
        Window_End::OpenWindow();
        player.Wait(15s);
        EXPECT_TRUE(Shows("Hold to hurry"));
        EXPECT_TRUE(Player::FindAll("BackToTitle").empty());
    });
}

class ScreenWordsTest : public ScreensTest, public testing::WithParamInterface<std::string> {};

TEST_P(ScreenWordsTest, NoScreenShowsAnIdOrAPlaceholder)
{
    options.language = GetParam() == "zh" ? LanguageMgr::kSimplifiedChinese : LanguageMgr::kEnglish;
    InAttic([](Player& player) {
        const auto look = [&](const std::string& name, Seconds after = 1s) {
            player.Wait(after);
            for (const std::string& text : Player::Texts())
                EXPECT_FALSE(std::regex_search(text, std::regex(R"(^[A-Z]\w*_|\[num|^\d{3}$)")))
                    << name << ": " << text;
            Snapshot(player, GetParam() + "-" + name);
        };
        const auto visit = [&](const std::string& name, const char* wayOut) {
            look(name);
            player.Tap(wayOut);
        };

        GameDataMgr::AddPhoneTitle("P9_Ask");
        GameDataMgr::SetPhoneType(PhoneType::Locked);
        Window_Phone::OpenWindow();
        look("pad", 4s);
        player.Tap("TurnOver");
        look("back", 3s);
        player.Tap("TurnBack");
        player.Wait(3s);
        Window_Phone::GetWindow()->ShowPhoneChat("P9_Ask");
        visit("thread", "Answer2");
        player.Tap("BackToList");
        visit("list", "ClosePhone");

        Window_IntAdToStore::OpenWindow();
        visit("offer", "GoToStore");
        Window_Store::GetWindow()->ShowFinger();
        visit("store", "CloseStore");
        Window_GameAdvertising::OpenWindow();
        look("gate");
        Window_GameAdvertising::GetWindow()->Close();
        player.Tap("Window_Main/Settings");
        visit("settings", "Window_Setting/Home");
        look("title", 3s);
        player.Tap("Chapters");
        visit("chapters", "ChapterPanel/Close");
        player.Tap("DeleteSaves");
        visit("delete", "DeletePanel/Close");
        Window_Preview::OpenWindow();
        visit("preview", "Window_Preview/Home");
        player.Wait(2s);
        Window_End::OpenWindow();
        look("ending", 15s);
        look("end", 17s);
    });
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenWordsTest, testing::Values("en", "zh"));

} // namespace
} // namespace lk
