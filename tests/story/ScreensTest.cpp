/*
 * Tests the store, the ad gates, the ending and the link buttons, then tours the windows in four
 * languages looking for raw text ids and unfilled placeholders. Ads come from LocalAds, which
 * plays for a fixed length or fails in the way that its fault field says. Settings and channel are
 * chosen before the room starts, while counters in the saved settings are changed from inside it.
 */
#include "StoryTest.h"
#include "core/extensions/TextExtensions.h"
#include "core/platform/BuildSetting.h"
#include "desktop/ads/LocalAds.h"
#include "engine/system/Device.h"
#include "engine/system/Settings.h"
#include "shell/LanguageMgr.h"
#include "story/bag/Bag.h"
#include "story/phone/Window_Phone.h"
#include "story/screens/Window_End.h"
#include "story/screens/Window_GameAdvertising.h"
#include "story/screens/Window_IntAdToStore.h"
#include "story/screens/Window_Preview.h"
#include "story/screens/Window_Setting.h"
#include "story/screens/Window_Store.h"

#include <regex>

namespace lk {
namespace {

class ScreensTest : public StoryTest {
protected:
    // Returns the live settings by reference, so a counter set here counts for the very next tap.
    static SettingUserData& SavedSettings() { return *GameDataMgr::_SettingUserData; }

    // Waits for an ad that was already asked for, then for its full length and a second more.
    // CloseAd is looked for but not tapped, because closing early would lose the reward.
    static void WatchAd(Player& player)
    {
        player.Find("CloseAd");
        player.Wait(LocalAds::kRewardedLength + 1s);
    }

    // The gate's action writes to the caller's counter, which has to outlive the gate. The tests
    // therefore declare it before they open one.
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
        // The limit is 20 a day, so 19 leaves room for one more: the first FreeGold pays out and
        // the second is refused.
        SavedSettings().SetDayAdCount(19);
        const int before = Gold();
        player.Tap("FreeGold");
        WatchAd(player);
        player.Tap("DialogOk");
        EXPECT_EQ(std::ranges::count(Player::Texts(), std::to_string(before + 1)), 2) << "in the store and the HUD";
        player.Tap("FreeGold");
        WaitFor(player, "No more free gold today. Come back tomorrow.");

        // With the saved day set to today, reopening the store keeps the count of 20. Set back by
        // one day, it starts again at 0. The store has to be closed and opened because that is
        // when the day is compared.
        for (const auto [daysAgo, count] : {std::pair(0, 20), {1, 0}}) {
            SavedSettings().SetTotalDay(Tools::GetTotalDay(true) - daysAgo);
            player.Tap("CloseStore");
            player.Tap("HudGold");
            EXPECT_EQ(SavedSettings().DayAdCount(), count);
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
        // Closed after two seconds, the ad doesn't count. The gate stays shut and can be tried
        // again.
        player.Tap("CloseAd");
        player.Wait(1s);
        EXPECT_EQ(passes, 0);
        player.Tap("PassGate");
        WatchAd(player);
        EXPECT_EQ(passes, 1);
        // Once passed, the gate doesn't come up a second time: the room's own button is reachable
        // right away and the count is still 1.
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
        // Switched only after the tap sound has had a second to load, so that the taps below find
        // it in place.
        Device::SetPlatform(RuntimePlatform::IPhonePlayer);
        int passes = 0;
        OpenGate(passes);
        LocalAds::fault = LocalAds::Fault::NotReady;
        // Each tap may start a wait of its own for an ad that isn't ready. After four taps two
        // seconds apart and twelve seconds more, all of them together must have opened the gate
        // once.
        for (int tap = 0; tap < 4; ++tap) {
            player.Tap("PassGate");
            player.Wait(2s);
        }
        player.Wait(12s);
        EXPECT_EQ(passes, 1);
        EXPECT_TRUE(Window_GameAdvertising::IsComplete());
    });
}

TEST_F(ScreensTest, AGateOpensThoughItsAdFailsToPlay)
{
    for (const char* settings : {"default", "gold"}) {
        SCOPED_TRACE(settings);
        // A folder of its own for each round: a gate that was passed is remembered, so the second
        // round would otherwise find it open. It has to live until the room has ended.
        const TempFolder newPlayer;
        options.dataDir = newPlayer.Path();
        UseSettings(settings);
        InAttic([](Player& player) {
            int passes = 0;
            OpenGate(passes);
            LocalAds::fault = LocalAds::Fault::FailsToPlay;
            player.Tap("PassGate");
            player.Wait(6s);
            // A failed ad lets the player through, but it isn't counted as one that was watched.
            EXPECT_EQ(passes, 1);
            EXPECT_EQ(SavedSettings().AdCount(), 0);
            EXPECT_TRUE(Player::FindReachable("Window_Main/Hint"));
        });
    }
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
        // The offer comes up by itself after the ad. NeverAgain is tapped before leaving by way of
        // the store, so the choice has to survive that way out.
        for (const char* target : {"NeverAgain", "GoToStore", "CloseStore"})
            player.Tap(target);
        // Asked for directly, the window must hold itself back.
        Window_IntAdToStore::OpenWindow();
        EXPECT_TRUE(Player::FindAll("Window_IntAdToStore").empty());
    });
}

TEST_F(ScreensTest, TheEndingHurriesUnderAFingerCountsSupportOnceAndPlaysAgain)
{
    InAttic([](Player& player) {
        Window_End::OpenWindow();
        player.Press(player.SpotOn(player.Find("HoldToHurry")));
        // Eleven seconds with the finger down are enough to reach the end. Without it, fifteen are
        // not, as the second showing below confirms.
        player.Wait(11s);
        player.Release();
        ASSERT_FALSE(Player::FindAll("BackToTitle").empty());

        player.Tap("Support");
        WatchAd(player);
        EXPECT_EQ(SavedSettings().AdCount(), 1);
        SavedSettings().SeViewAds(false);
        player.Tap("Support");
        // The 200 is two ads times 100 percent, so the expected share follows the configured goal.
        EXPECT_TRUE(Shows(fmt::format("Your ad count is 2, which is {}% of our goal. Thank you!",
                                      200 / SavedSettings().MaxAdCount())));

        player.Tap("BackToTitle");
        player.SpotOn(player.Find("Window_Start/Start"));
        // The second showing must begin from the start, at normal speed and with the hint to hold,
        // although the first was hurried and ran to its end.
        Window_End::OpenWindow();
        player.Wait(15s);
        EXPECT_TRUE(Shows("Hold to hurry"));
        EXPECT_TRUE(Player::FindAll("BackToTitle").empty());
    });
}

TEST_F(ScreensTest, ALinkIsOfferedOnlyWhenItHasAnAddress)
{
    // One button, the window it sits in and the setting that gives it an address. URL inside the
    // setting is a mark that is replaced by the test address.
    struct Link {
        std::function<void()> openWindow;
        std::string button, setting;
    };
    const auto settings = [] { Window_Setting::OpenWindow(); };
    const auto ending = [] { Window_End::OpenWindow(); };
    const Link links[] = {
        {settings, "Privacy", R"({"build":{"privacyUrl":"URL"}})"},
        {settings, "Terms", R"({"build":{"termsUrl":"URL"}})"},
        {settings, "Window_Setting/MoreGames", R"({"links":{"developer":{"HYKB":"URL"}}})"},
        {ending, "Rate", R"({"links":{"product":{"HYKB":"URL"}}})"},
        {ending, "Window_End/Group", R"({"links":{"qqGroup":"URL"}})"},
    };
    // The settings for MoreGames and Rate list their addresses by channel, so the channel has to
    // match the HYKB they name.
    beforeRoom = [] { Tools::SetChannelID(ChannelID::HYKB); };
    InAttic([&](Player& player) {
        std::string opened;
        // Catches the address in place of opening a browser.
        Device::Hooks().openUrl = [&](std::string_view url) { opened = url; };
        // Closes both windows first, so that the one opened next is built from the current
        // settings. The settings window may not exist yet, hence the check. The long wait is for
        // the ending, whose buttons come at its close.
        const auto show = [&](const Link& link) {
            Window_End::HideWindow();
            if (Window_Setting::GetWindow())
                Window_Setting::GetWindow()->Close();
            link.openWindow();
            player.Wait(32s);
        };
        for (const Link& link : links) {
            show(link);
            EXPECT_TRUE(Player::FindAll(link.button).empty()) << link.button;

            const std::string url = "https://example.com/" + link.button;
            // The overlay must be in place before ReLoad reads the build settings, and both before
            // the window is opened again. Each address contains its button's name, so a match
            // can't come from the link opened before it.
            Settings::Overlay(ReplaceAll(link.setting, "URL", url));
            BuildSetting::ReLoad();
            show(link);
            // Takes the last part of a path, MoreGames from Window_Setting/MoreGames, to keep the
            // slash out of the picture's name.
            Snapshot(player, "link-" + ExtendMethods::SplitLast(link.button, '/'));
            player.Tap(link.button);
            EXPECT_EQ(opened, url);
        }
    });
}

// Tours the windows in one language. With LATCHKEY_SHOTS it leaves a picture of each.
class ScreenWordsTest : public ScreensTest, public testing::WithParamInterface<int> {
protected:
    // Set in the constructor, so that the game already starts in this language.
    ScreenWordsTest() { options.language = GetParam(); }

    // Fails on any visible text that looks like an unresolved id or placeholder. "T9_Locked" is
    // caught for its capital followed by word characters and an underscore, "[num0]" for its
    // opening, and "204" for being exactly three digits, while "42" and "1000" pass.
    static void Look(Player& player, const std::string& name, Seconds after = 1s)
    {
        static const std::regex idOrPlaceholder(R"(^[A-Z]\w*_|\[num|\[consume|^\d{3}$)");
        player.Wait(after);
        for (const std::string& text : Player::Texts())
            EXPECT_FALSE(std::regex_search(text, idOrPlaceholder)) << name << ": " << text;
        // The language number goes first, so that the tours don't overwrite each other's pictures.
        Snapshot(player, fmt::format("{}-{}", GetParam(), name));
    }

    // Looks before it taps, since the tap on wayOut leaves the screen or moves it on.
    static void Visit(Player& player, const std::string& name, const char* wayOut, Seconds after = 1s)
    {
        Look(player, name, after);
        player.Tap(wayOut);
    }
};

TEST_P(ScreenWordsTest, NoScreenOfAChannelShowsAnId)
{
    // Uses beforeStart, because this tour begins at the splash and never enters a room.
    beforeStart = [] { Tools::SetChannelID(ChannelID::HuaWei); };
    Play([](Player& player) {
        player.Find("Splash");
        Look(player, "splash", 2s);
        Visit(player, "notice", "Confirm", 4s);
        player.Tap("DeleteForAd");
        Visit(player, "delete-for-ad", "AdDeletePanel/Close");
        player.Tap("Options");
        Look(player, "contact");
    });
}

TEST_P(ScreenWordsTest, NoWindowOfARoomShowsAnIdOrAPlaceholder)
{
    beforeRoom = [] {
        // Pays for the hint that is bought further down.
        UseGold(9);
        for (const char* item : {"M9_Print", "M9_Frame", "M9_Item2", "M9_Item3"})
            GameDataMgr::_ChapterData->AddGoodsItem(item);
    };
    InAttic([](Player& player) {
        SelectItem(player, "M9_Print");
        Visit(player, "big-picture", "BigPictureMask");
        // The merge screen needs all three pieces selected, and its Combine button leads on to the
        // result.
        for (const char* item : {"M9_Frame", "M9_Item2", "M9_Item3"})
            SelectItem(player, item);
        Visit(player, "merge", "Combine");
        Visit(player, "merged", "TakeResult");
        Visit(player, "narration", "ChatArea");
        Visit(player, "item", "PutAway");
        Settle(player);

        player.Tap("Trunk");
        Look(player, "lock");
        ClosePop(player);
        player.Tap("Hint");
        Visit(player, "free-hint", "GetHint");
        player.Tap("NextHint");
        player.Tap("GetHint");
        Visit(player, "price", "DialogYes");
        Visit(player, "hint", "CloseHints");

        player.Tap("Letter");
        Visit(player, "dialogue", "ChatArea", 4s);
        Visit(player, "long-line", "ChatArea", 9s);
        Visit(player, "answers", "Answer1");
        // Marks the lock as solved, so that the hint window shows its closing screen instead of
        // another page.
        GameDataMgr::SaveDo("TrunkLock");
        player.Tap("Hint");
        Look(player, "all-solved");
    });
}

TEST_P(ScreenWordsTest, NoScreenShowsAnIdOrAPlaceholder)
{
    InAttic([](Player& player) {
        for (const auto [name, type] :
             {std::pair("sign-in", PhoneType::VerificationCode), {"flat", PhoneType::NoPower}}) {
            GameDataMgr::SetPhoneType(type);
            Window_Phone::OpenWindow();
            Settle(player);
            Visit(player, name, "ClosePhone");
            // The phone has to be away before the next type is set and it is opened again.
            player.Wait(1s);
        }
        GameDataMgr::AddPhoneTitle("P9_Ask");
        GameDataMgr::SetPhoneType(PhoneType::Locked);
        Window_Phone::OpenWindow();
        Look(player, "face", 2s);
        // Nothing is tapped between these two looks: the second shows the same opening two seconds
        // later.
        Look(player, "pad", 2s);
        player.Tap("TurnOver");
        Look(player, "back", 3s);
        player.Tap("TurnBack");
        player.Wait(3s);
        // Goes straight to the thread without dialling, although the phone is still locked.
        Window_Phone::GetWindow()->ShowPhoneChat("P9_Ask");
        Visit(player, "thread", "Answer2");
        player.Tap("BackToList");
        Visit(player, "list", "ClosePhone");

        Window_IntAdToStore::OpenWindow();
        Visit(player, "offer", "GoToStore");
        Window_Store::GetWindow()->ShowFinger();
        Visit(player, "store", "CloseStore");
        Window_GameAdvertising::OpenWindow();
        Look(player, "gate");
        Window_GameAdvertising::GetWindow()->Close();
        player.Tap("Window_Main/Settings");
        Visit(player, "settings", "Window_Setting/Home");
        Look(player, "title", 3s);
        player.Tap("Chapters");
        Visit(player, "chapters", "ChapterPanel/Close");
        player.Tap("DeleteSaves");
        Visit(player, "delete", "DeletePanel/Close");
        Window_Preview::OpenWindow();
        Visit(player, "preview", "Window_Preview/Home");
        player.Wait(2s);
        Window_End::OpenWindow();
        // The ending runs unhurried here, so the first look falls in the middle of it and the
        // second, 32 seconds in, finds its buttons.
        Look(player, "ending", 15s);
        Look(player, "end", 17s);
    });
}

// Range leaves out its upper end, so this runs languages 1, 2, 3 and 4.
INSTANTIATE_TEST_SUITE_P(Languages, ScreenWordsTest, testing::Range(1, 5));

} // namespace
} // namespace lk
