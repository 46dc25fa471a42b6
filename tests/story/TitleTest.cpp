/*
 * Plays the real game from its declaration and title screens and checks what replays, deletions,
 * settings and damaged data leave behind. A test calls AtTitle, or Play where the start differs,
 * once for each start of the game; a later call sees what an earlier one wrote to the data folder,
 * not its variables. `options` and `beforeStart` belong to the test's own process, so changes made
 * to them between calls do carry over. GameDataMgr answers IsDo for the chapter that is loaded.
 */
#include "StoryTest.h"
#include "engine/base/Files.h"
#include "engine/system/Device.h"
#include "shell/LanguageMgr.h"
#include "shell/SoundManager.h"
#include "story/phone/Window_Phone.h"

#include <gmock/gmock.h>

namespace lk {
namespace {

// The real chapters, entered through the declaration and the title.
class TitleTest : public GameTest {
protected:
    // `prepare` runs before the title opens.
    void AtTitle(const std::function<void(Player&)>& script, const std::function<void()>& prepare = [] {})
    {
        Play([&](Player& player) {
            player.Find("Window_Declaration");
            prepare();
            player.Tap("Confirm");
            player.SpotOn(player.Find("Window_Start/Start"));
            script(player);
        });
    }

    // Both chapters have progress, and the phone has been used.
    static void ReachChapterOne()
    {
        // SaveDo writes to the chapter loaded last, so each chapter is loaded before its flag is
        // set. Chapter 1 comes second and is the one left loaded.
        for (const int chapter : {0, 1}) {
            GameDataMgr::LoadChapterData(chapter);
            GameDataMgr::SaveDo("Progress");
        }
        GameDataMgr::SetNowMission(1);
        GameDataMgr::SavePhoneComplete("P0_000");
    }

    // Leaves that chapter loaded, so an IsDo that follows asks about the same chapter, as the
    // check for "Replayed" after HasProgress(0) does.
    static bool HasProgress(int chapter)
    {
        GameDataMgr::LoadChapterData(chapter);
        return GameDataMgr::IsDo("Progress");
    }

    static void AwaitRoom(Player& player)
    {
        player.WaitUntil([] { return Player::FindAll("Window_Start").empty(); }, "the chapter to start");
    }

    static void TapAll(Player& player, std::initializer_list<const char*> targets)
    {
        for (const char* target : targets)
            player.Tap(target);
    }
};

TEST_F(TitleTest, AReplayBeginsAfreshEachTimeAndLeavesTheSaveAlone)
{
    const auto replay = [](Player& player) {
        TapAll(player, {"Chapters", "ChapterPanel/Chapter0"});
        AwaitRoom(player);
        EXPECT_EQ(GameDataMgr::PlayingChapter(), 0);
        // ReachChapterOne did save this flag for chapter 0, so a false here shows that the replay
        // runs on a record of its own. The second replay checks the same for "Replayed", which the
        // first one saves below.
        EXPECT_FALSE(GameDataMgr::IsDo("Progress"));
        EXPECT_FALSE(GameDataMgr::IsDo("Replayed"));
        GameDataMgr::SaveDo("Replayed");
    };
    AtTitle(replay, ReachChapterOne);
    AtTitle(replay);
    AtTitle([](Player&) {
        EXPECT_EQ(GameDataMgr::NowMission(), 1);
        EXPECT_TRUE(HasProgress(0));
        EXPECT_FALSE(GameDataMgr::IsDo("Replayed"));
    });
}

TEST_F(TitleTest, AReplayOfThePrologueCannotTakeAwayTheThreadThatOpensTheGate)
{
    const auto isListed = [] { return GameDataMgr::_PhoneUserData->IsContainsPhoneTitle("P1_003"); };
    const auto play = [](Player& player, std::initializer_list<const char*> way) {
        TapAll(player, way);
        AwaitRoom(player);
        player.Wait(10s);
        Settle(player);
    };
    // Deleting chapter 1 leaves the phone like this: the prologue's thread is unread again.
    AtTitle([&](Player& player) { play(player, {"Window_Start/Start"}); }, [] { GameDataMgr::SetNowMission(1); });
    // The thread listed in chapter 1 has come through the restart, and replaying chapter 0 is
    // expected to take it off the list. What counts is the last start, where playing chapter 1
    // again must list it once more.
    AtTitle([&](Player& player) {
        EXPECT_TRUE(isListed());
        play(player, {"Chapters", "ChapterPanel/Chapter0"});
        EXPECT_FALSE(isListed());
    });
    AtTitle([&](Player& player) {
        play(player, {"Window_Start/Start"});
        EXPECT_TRUE(isListed());
    });
}

// A replay may look ahead, at a chapter that the save has not reached; Start then goes back to where the save is.
TEST_F(TitleTest, StartPlaysTheMainRecordAfterAReplayOfALaterChapter)
{
    const auto script = [](Player& player) {
        TapAll(player, {"Chapters", "ChapterPanel/Chapter2"});
        AwaitRoom(player);
        EXPECT_TRUE(GameDataMgr::isReview);
        EXPECT_EQ(GameDataMgr::PlayingChapter(), 2);
        Settle(player);
        // Home leads back to the title within the same process, so no restart clears isReview; the
        // change from chapter 2 to 1 has to happen on the way through Home and Start.
        TapAll(player, {"Window_Main/Settings", "Window_Setting/Home", "Window_Start/Start"});
        AwaitRoom(player);
        EXPECT_FALSE(GameDataMgr::isReview);
        EXPECT_EQ(GameDataMgr::PlayingChapter(), 1);
        EXPECT_TRUE(GameDataMgr::IsDo("Progress"));
    };
    AtTitle(script, ReachChapterOne);
}

TEST_F(TitleTest, DeletingTheChapterSparesThoseBeforeItAndDeletingAllSparesNothing)
{
    // DeleteAll is answered with No and must change nothing; then the chapter that the save stands
    // at, 1, is deleted with Yes. The next start shows the difference: progress in chapter 0 is
    // still there, progress in chapter 1 and the phone's P0_000 are gone, and the mission stays at
    // 1.
    AtTitle(
        [](Player& player) { TapAll(player, {"DeleteSaves", "DeleteAll", "DialogNo", "DeleteChapter", "DialogYes"}); },
        ReachChapterOne);
    AtTitle([](Player& player) {
        EXPECT_EQ(GameDataMgr::NowMission(), 1);
        EXPECT_FALSE(HasProgress(1));
        EXPECT_FALSE(GameDataMgr::IsPhoneComplete("P0_000"));
        EXPECT_TRUE(HasProgress(0));
        TapAll(player, {"DeleteSaves", "DeleteAll", "DialogYes"});
        AwaitRoom(player);
        EXPECT_EQ(GameDataMgr::PlayingChapter(), 0);
    });
    AtTitle([](Player&) {
        EXPECT_EQ(GameDataMgr::NowMission(), 0);
        EXPECT_FALSE(HasProgress(0));
        EXPECT_TRUE(Player::FindAll("DeleteSaves").empty());
    });
}

TEST_F(TitleTest, HuaWeiShowsItsSplashAndDeletesBehindAnAd)
{
    // The splash comes before the declaration is confirmed, too early for AtTitle's `prepare`, so
    // the channel is set before the game starts.
    beforeStart = [] { Tools::SetChannelID(ChannelID::HuaWei); };
    Play([](Player& player) {
        player.Find("Splash");
        ReachChapterOne();
        player.Wait(2s);
        Snapshot(player, "splash");
        TapAll(player, {"Confirm", "DeleteForAd"});
        Snapshot(player, "delete-for-ad");
        player.Tap("WatchAndDelete");
        player.Wait(12s);
        EXPECT_EQ(GameDataMgr::NowMission(), 0);
        EXPECT_FALSE(HasProgress(1));
        EXPECT_TRUE(Player::FindReachable("Window_Start/Start"));
    });
}

TEST_F(TitleTest, AnIPhoneOpensOnTheTitleAndHasNoMemo)
{
    const TempFolder shipped;
    std::filesystem::create_symlink(Device::StreamingAssetsPath() / "resources", shipped / "resources");
    std::filesystem::create_symlink(Device::StreamingAssetsPath() / "Android", shipped / "iOS");
    beforeStart = [&] {
        Device::SetPlatform(RuntimePlatform::IPhonePlayer);
        Device::SetStreamingAssetsPath(shipped.Path());
    };
    // Play is called directly because AtTitle would wait for a declaration that this platform does
    // not show.
    Play([](Player& player) {
        player.Tap("Window_Start/Start");
        EXPECT_TRUE(Player::FindAll("Window_Declaration").empty());
        AwaitRoom(player);
        player.Wait(5s);
        Window_Phone::OpenWindow();
        player.Find("P0_000");
        EXPECT_TRUE(Player::FindAll("Window_Phone/Memo").empty());
    });
}

TEST_F(TitleTest, ADamagedFirstRoomIsToldOnScreenAndTheTitleAndTheSaveStay)
{
    namespace fs = std::filesystem;
    const TempFolder shipped;
    fs::create_symlink(Device::StreamingAssetsPath() / "resources", shipped / "resources");
    // Android is a real folder with one link per bundle, so that a single bundle can be swapped.
    // Were the whole folder a link, the remove below would hit the shipped file itself; here it
    // takes away just the link.
    fs::create_directories(shipped / "Android");
    for (const fs::directory_entry& bundle : fs::directory_iterator(Device::StreamingAssetsPath() / "Android"))
        fs::create_symlink(bundle, shipped / "Android" / bundle.path().filename());
    fs::remove(shipped / "Android/m0room");
    const std::string whole = ReadWholeFile(Device::StreamingAssetsPath() / "Android/m0room").value();
    WriteFileAtomically(shipped / "Android/m0room", whole.substr(0, whole.size() / 2));
    beforeStart = [&] { Device::SetStreamingAssetsPath(shipped.Path()); };

    AtTitle([](Player& player) {
        // Given inside the script, because the game's process holds its own list and checks it
        // before it exits. The two allowed texts may or may not turn up; the expected one has to
        // come.
        AllowError("m0room");
        AllowError("M0Room");
        ExpectError("Chapter 0 cannot be started");
        GameDataMgr::LoadChapterData(0);
        GameDataMgr::SaveDo("Progress");
        for (int tap = 0; tap < 2; ++tap) {
            player.Tap("Window_Start/Start");
            player.Find("Alert");
            Snapshot(player, "damaged-first-room");
            EXPECT_EQ(Player::FindAll("Alert").size(), 1U);
            EXPECT_THAT(Player::Texts(), testing::Contains(testing::HasSubstr("Reinstalling the game repairs them")));
            player.Tap("AlertButton1");
            player.Step(2);
            EXPECT_TRUE(Player::FindAll("Alert").empty());
        }
        player.WaitUntil([] { return static_cast<bool>(Player::FindReachable("Window_Start/Start")); },
                         "the title to come back");
    });
    AtTitle([](Player&) { EXPECT_TRUE(HasProgress(0)); });
}

TEST_F(TitleTest, TheAgeBadgeOfAdModeExplainsTheRating)
{
    AtTitle([](Player& player) {
        player.Tap("AgeRating");
        player.Find("Pop_AgeTip");
        player.Tap("Btn_Know");
        player.WaitUntil([] { return Player::FindAll("Pop_AgeTip").empty(); }, "the age tip to close");
    });
    AtTitle([](Player&) { EXPECT_TRUE(Player::FindAll("AgeRating").empty()); },
            [] { Tools::SetChannelID(ChannelID::GooglePlay); });
}

TEST_F(TitleTest, SettingsApplyAtOnceAndLast)
{
    AtTitle([](Player& player) {
        player.Tap("Options");
        EXPECT_TRUE(Player::FindAll("Window_Setting/Home").empty());
        player.Tap("Music/Volume/Track");
        EXPECT_NEAR(SoundManager::BgmVolume(), 0.5f, 0.1f);
        // Music is muted and unmuted, which brings it back at full volume: the next start finds 1,
        // not the 0.5 of the tap above. Effects stay muted, vibration is switched off, and the
        // language moves from English to Simplified Chinese; the second tap on Language goes on to
        // Traditional.
        TapAll(player, {"Music/Mute", "Music/Mute", "Effects/Mute", "Vibration/Shake", "Language"});
        EXPECT_EQ(std::ranges::count(Player::Texts(), "关"), 1);
        EXPECT_EQ(std::ranges::count(Player::Texts(), "开始游戏"), 1);
        player.Tap("Language");
    });
    // With the language still forced to English, the saved choice could not show.
    options.language.reset();
    AtTitle([](Player& player) {
        player.Tap("Options");
        EXPECT_EQ(LanguageMgr::GetLanguage(), LanguageMgr::kTraditionalChinese);
        EXPECT_EQ(SoundManager::BgmVolume(), 1);
        EXPECT_TRUE(Player::FindAll("Music/Strike").empty());
        EXPECT_FALSE(Player::FindAll("Effects/Strike").empty());
        EXPECT_EQ(std::ranges::count(Player::Texts(), "關"), 1);
    });
}

} // namespace
} // namespace lk
