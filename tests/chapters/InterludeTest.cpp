// The dark, a side road of the prologue and of chapter 2.

#include "bot/walk/Walker.h"
#include "chapters/early/interlude/TortureChamborPanel.h"
#include "data/records/GameDataMgr.h"
#include "puzzle/rooms/MissionMgr.h"
#include "shell/LanguageMgr.h"
#include "support/RoomTest.h"

namespace lk {
namespace {

using Scene = TortureChamborPanel::Scene;

// Serves both as the room handed to PlayIn and as the name that Walker::Room() is compared with,
// so the two must stay the same string.
const std::string kDark = "TortureChamborPanel";

// The chapter is set in the constructor, so it is already chosen when a test body calls PlayIn.
// Tests that need another chapter load it themselves.
class InterludeTest : public RoomTest {
protected:
    InterludeTest() { chapter = 2; }
};

// Keeps reading until the button can be reached and then taps it, since the buttons of a scene
// come up partway through it. The button's name is also the label of the wait.
void TapWhenShown(Player& player, const char* button)
{
    ReadOnUntil(player, [&] { return bool(Player::FindReachable(button)); }, button);
    player.Tap(button);
}

TEST_F(InterludeTest, TheSceneIsTheOneOfTheChapterBeingPlayed)
{
    // Chapters 1 and 3 have no scene even with nothing done. In chapter 2 the saved flags lead
    // from Fainting to Second and then to None; in chapter 0 a single flag ends it.
    const struct {
        int chapter;
        std::vector<const char*> done;
        Scene scene;
    } cases[]{
        {0, {}, Scene::First},
        {0, {"TortureChamborPanelCG"}, Scene::None},
        {1, {}, Scene::None},
        {2, {}, Scene::Fainting},
        {2, {"DizzinessCG"}, Scene::Second},
        {2, {"DizzinessCG", "TortureChambor2"}, Scene::None},
        {3, {}, Scene::None},
    };
    PlayIn(kDark, [&](Player&) {
        for (const auto& [played, done, scene] : cases) {
            // The chapter is loaded before its flags are saved, so that they go into that
            // chapter's record. Rows of one chapter only ever add flags, so their order works
            // whether or not loading again drops what an earlier row saved.
            GameDataMgr::LoadChapterData(played);
            for (const char* flag : done)
                GameDataMgr::SaveDo(flag);
            EXPECT_EQ(TortureChamborPanel::SceneFor(played), scene) << played << " " << done.size();
        }
    });
}

TEST_F(InterludeTest, SheFaintsFindsTheBoltAndHearsWhoWentHome)
{
    // DizzinessCG is left unsaved, so SceneFor(2) gives Fainting and the visit starts with the
    // scene that leads to the bolt.
    beforeRoom = [] { GameDataMgr::SaveDo("C2_002"); };
    PlayIn(kDark, [](Player& player) {
        Walker walker(player);
        walker.WaitUntil([] { return Walker::Room() == "UnlockPanel"; }, "the bolt");
        // The flag must be in the record by the time she reaches the bolt: the return to the dark
        // picks the second scene by it, and without it she would faint again.
        EXPECT_TRUE(GameDataMgr::IsDo("DizzinessCG"));
        Settle(player);
        player.Tap("Bolt");
        walker.WaitUntil([] { return Walker::Room() == kDark; }, "the dark again");
        TapWhenShown(player, "Door");
        TapWhenShown(player, "Voices");
        // The change of chapter is the sign that the scene is over, as the scene's end leaves
        // chapter 2.
        ReadOnUntil(player, [] { return GameDataMgr::PlayingChapter() != 2; }, "the end of the second scene");
        EXPECT_EQ(GameDataMgr::PlayingChapter(), 1) << "its chapter end leads to chapter 1";
        // The record now loaded is chapter 1's, so chapter 2 has to be loaded again before its
        // flag can be read.
        GameDataMgr::LoadChapterData(2);
        EXPECT_TRUE(GameDataMgr::IsDo("TortureChambor2")) << "saved in the chapter that was left";
    });
}

TEST_F(InterludeTest, WithNothingLeftToPlayTheDarkIsQuietWithTheHudAndAWayOut)
{
    // With both scene flags saved, SceneFor(2) gives None, which is the state this test is about.
    beforeRoom = [] {
        for (const char* flag : {"C2_002", "C2_004", "DizzinessCG", "TortureChambor2"})
            GameDataMgr::SaveDo(flag);
    };
    PlayIn(kDark, [](Player& player) {
        EXPECT_TRUE(Player::FindReachable("BtnTips") || Player::FindReachable("Window_Main"));
        Walker walker(player);
        walker.Tap("WayOut");
        walker.WaitUntil([] { return Walker::Room() == "M2Dooryard"; }, "the courtyard");
    });
}

TEST_F(InterludeTest, AReplayOfChapter2MeetsTheDarkInTheCupboardAndLosesNoProgressByIt)
{
    // The replay flag is set before the room is built, because the room decides by it which
    // cupboard to show.
    beforeRoom = [] { GameDataMgr::isReview = true; };
    PlayIn("M2Dooryard", [](Player& player) {
        // A replay starts at the chapter's first room.
        EnterRoom(player, "M2Dooryard");
        Settle(player);
        // The two cupboards stand in for each other: a replay has CupboardAjar and no Cupboard,
        // and ordinary play has the reverse, which OutsideAReplayTheCupboardIsBolted checks.
        EXPECT_FALSE(Player::FindReachable("Cupboard"));
        Walker walker(player);
        walker.Tap("CupboardAjar");
        walker.WaitUntil([] { return Walker::Room() == "UnlockPanel"; }, "the bolt");
        Settle(player);
        player.Tap("Bolt");
        TapWhenShown(player, "Door");
        TapWhenShown(player, "Voices");
        // No current mission means the title is showing. In ordinary play the same scene leads on
        // to chapter 1 instead.
        ReadOnUntil(player, [] { return !MissionMgr::NowMission; }, "the title");
        EXPECT_EQ(GameDataMgr::NowMission(), 2) << "the player's own chapter";
    });
}

TEST_F(InterludeTest, OutsideAReplayTheCupboardIsBolted)
{
    PlayIn("M2Dooryard", [](Player& player) {
        EXPECT_FALSE(Player::FindReachable("CupboardAjar"));
        player.Tap("Cupboard");
        player.WaitUntil(
            [] {
                // The expected line is looked up through LanguageMgr rather than written out, so
                // the check holds in whichever language the test runs.
                const auto texts = Player::Texts();
                return std::ranges::find(texts, LanguageMgr::GetText("T2_5_4")) != texts.end();
            },
            "the bolted cupboard");
    });
}

// The same dark reached from chapter 0, where its way in is the curtain and its buttons are Crack
// and Footsteps.
class PrologueInterludeTest : public RoomTest {
protected:
    PrologueInterludeTest() { chapter = 0; }
};

TEST_F(PrologueInterludeTest, AReplayOfThePrologueFindsTheDarkBehindTheCurtainAndItsSceneEndsAtTheTitle)
{
    beforeRoom = [] {
        GameDataMgr::SavePhoneComplete("P0_000");
        GameDataMgr::isReview = true;
    };
    PlayIn("", [](Player& player) {
        // A replay has its own record, and so its tutorial again.
        player.Tap("SkipGuide");
        player.Tap("DialogYes");
        Settle(player);
        Walker walker(player);
        walker.Tap("BehindTheCurtain");
        walker.WaitUntil([] { return Walker::Room() == kDark; }, "the dark");
        TapWhenShown(player, "Crack");
        TapWhenShown(player, "Footsteps");
        ReadOnUntil(player, [] { return !MissionMgr::NowMission; }, "the title");
    });
}

TEST_F(PrologueInterludeTest, OutsideAReplayTheCurtainIsOnlyACurtain)
{
    beforeRoom = [] { GameDataMgr::SavePhoneComplete("P0_000"); };
    PlayIn("", [](Player&) { EXPECT_FALSE(Player::FindReachable("BehindTheCurtain")); });
}

TEST_F(InterludeTest, TheDarkInPictures)
{
    if (!std::getenv("LATCHKEY_SHOTS"))
        GTEST_SKIP() << "takes pictures only";
    for (const auto& [language, tag] :
         {std::pair{LanguageMgr::kEnglish, "en"}, {LanguageMgr::kSimplifiedChinese, "zh"}}) {
        // The language is captured by value because the lambda is kept in the fixture and runs
        // later, inside PlayIn. DizzinessCG is saved so that the dark opens on its second scene,
        // the one with the door.
        beforeRoom = [language] {
            LanguageMgr::SetLanguage(language);
            GameDataMgr::SaveDo("DizzinessCG");
        };
        PlayIn(kDark, [tag](Player& player) {
            player.Wait(300ms);
            Snapshot(player, fmt::format("dark-{}", tag));
            TapWhenShown(player, "Door");
            player.Wait(2500ms);
            Snapshot(player, fmt::format("dark-door-{}", tag));
            EnterRoom(player, "UnlockPanel");
            Settle(player);
            Snapshot(player, fmt::format("bolt-{}", tag));
        });
    }
}

} // namespace
} // namespace lk
