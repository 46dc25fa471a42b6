// The end of chapter 2: 404 laid for three, Qiao Lin's third video and the hand-over.

#include "chapters/early/fourthfloor/M2Passage4A.h"
#include "data/records/ChapterUserData.h"
#include "data/records/GameDataMgr.h"
#include "puzzle/anim/VideoPlayer.h"
#include "puzzle/rooms/MissionMgr.h"
#include "shell/LanguageMgr.h"
#include "support/Errors.h"
#include "support/RoomTest.h"

namespace lk {
namespace {

// Plays the end of chapter 2 in M2Passage4A through its chats and its film, where polling loops
// both watch the state and tap the chats away. The tests set beforeRoom first, since PlayIn needs
// the saved flags in place as the room comes up, and then look up the film and the chat afresh
// through Film() and ChatOpen() on each poll. One test checks where the film stops, one the skip
// by ad, and one only takes pictures.
class InterludeFilmTest : public RoomTest {
protected:
    InterludeFilmTest() { chapter = 2; }
};

// Empty until a node named Film carries a VideoPlayer, so the polling callers test the result
// before using it.
Ref<VideoPlayer> Film()
{
    for (const Ref<Node>& node : Player::FindAll("Film"))
        if (const Ref<VideoPlayer> film = node->GetComponent<VideoPlayer>())
            return film;
    return {};
}

// Both halves must hold: a chat window that exists but whose ChatArea can't be reached yet would
// not take the tap.
bool ChatOpen()
{
    return !Player::FindAll("Window_Chat").empty() && Player::FindReachable("ChatArea");
}

TEST_F(InterludeFilmTest, TheVideoStopsForEachChatAndHandsOverAt86Seconds)
{
    beforeRoom = [] {
        for (const char* flag : {"C2_060", "M3DisappearEvilWall"})
            GameDataMgr::SaveDo(flag);
    };
    // Chapter 3 has no bundles of its own yet; the test's content counts it as released.
    AllowError("m3_");
    PlayIn("M2Passage4A", [](Player& player) {
        // The three chats before the film.
        player.WaitUntil(
            [&] {
                // The tap sits inside the condition, so each poll moves the chats on until the
                // film plays.
                if (ChatOpen())
                    player.Tap("ChatArea");
                return Film() && Film()->IsPlaying();
            },
            "the film", 60s);
        EXPECT_GT(Film()->Length(), 86s);

        std::vector<int> stops;
        player.WaitUntil(
            [&] {
                const Ref<VideoPlayer> film = Film();
                if (film && film->IsPaused() && ChatOpen()) {
                    // Cut to whole seconds: a stop at 6.4 is recorded as 6.
                    stops.push_back(static_cast<int>(film->Position().count()));
                    player.Wait(1s);
                    // A film still running would have gone from 6.4 to 7.4 in that second, and 7
                    // is not 6.
                    EXPECT_EQ(static_cast<int>(film->Position().count()), stops.back()) << "a chat holds the film";
                    player.Tap("ChatArea");
                    // The chat is heard out here, before the next poll; otherwise the same pause
                    // would be recorded twice.
                    while (ChatOpen()) {
                        player.Tap("ChatArea");
                        player.Wait(300ms);
                    }
                }
                return !film || !film->GetNode().IsActiveInHierarchy();
            },
            "the end of the film", 180s);
        // Compares the whole list, so a missed, extra or misplaced stop fails.
        EXPECT_EQ(stops, (std::vector<int>{6, 20, 36, 50, 66, 80}));

        // The passage of today, and chapter 3.
        player.WaitUntil(
            [&] {
                if (ChatOpen())
                    player.Tap("ChatArea");
                // Either sign will do, as the next chapter may already be playing when this is
                // polled.
                return GameDataMgr::_ChapterData->IsEnd() || GameDataMgr::PlayingChapter() != 2;
            },
            "the hand-over", 60s);
    });
}

// An ad for the skip that is closed before its reward leaves the chapter where it was, and the film plays on; one
// watched to its end skips it.
TEST_F(InterludeFilmTest, AnAdClosedBeforeItsRewardGivesTheFilmBack)
{
    beforeRoom = [] {
        for (const char* flag : {"C2_060", "M3DisappearEvilWall"})
            GameDataMgr::SaveDo(flag);
    };
    PlayIn("M2Passage4A", [](Player& player) {
        player.WaitUntil(
            [&] {
                if (ChatOpen())
                    player.Tap("ChatArea");
                return Film() && Film()->IsPlaying();
            },
            "the film", 60s);
        player.Tap("Skip");
        player.Wait(1s);
        EXPECT_TRUE(Film()->IsPaused());
        player.Tap("CloseAd");
        const Seconds held = Film()->Position();
        player.Wait(2s);
        EXPECT_TRUE(Film()->IsPlaying());
        // Two seconds were waited but only one is asked for, which leaves room for a slow resume:
        // held at 3.0, the film must be past 4.0.
        EXPECT_GT(Film()->Position(), held + 1s);
        EXPECT_FALSE(GameDataMgr::_ChapterData->IsEnd());

        // Watched to its end, the next one skips the film.
        player.Tap("Skip");
        const Ref<Node> card = player.Find("AdCard");
        // The card's Ref turns empty once its node is destroyed; nothing is tapped meanwhile, so
        // the ad runs out by itself.
        player.WaitUntil([card] { return !card; }, "the ad to end");
        // Thirty seconds is far less than the film has left, so playing on to its end could not
        // pass for a skip.
        player.WaitUntil([] { return !Film() || !Film()->GetNode().IsActiveInHierarchy(); }, "the hand-over", 30s);
    });
}

TEST_F(InterludeFilmTest, TheFilmInPictures)
{
    if (!std::getenv("LATCHKEY_SHOTS"))
        GTEST_SKIP() << "takes pictures only";
    AllowError("m3_");
    for (const auto& [language, tag] :
         {std::pair{LanguageMgr::kEnglish, "en"}, {LanguageMgr::kSimplifiedChinese, "zh"}}) {
        beforeRoom = [language] {
            LanguageMgr::SetLanguage(language);
            for (const char* flag : {"C2_060", "M3DisappearEvilWall"})
                GameDataMgr::SaveDo(flag);
        };
        PlayIn("M2Passage4A", [tag](Player& player) {
            int shot = 0;
            // Before the film starts it may be absent or inactive, which looks just like its end;
            // this stays true once it has been seen playing.
            bool seen = false;
            player.WaitUntil(
                [&] {
                    const Ref<VideoPlayer> film = Film();
                    seen = seen || (film && film->IsPlaying());
                    if (ChatOpen()) {
                        // Pictures every third chat view, the first included; the count has gone
                        // up by the time the name is made, so the names run 01, 04, 07.
                        if (shot++ % 3 == 0)
                            Snapshot(player, fmt::format("film-{}-{:02}", tag, shot));
                        player.Tap("ChatArea");
                        player.Wait(300ms);
                    }
                    return seen && (!film || !film->GetNode().IsActiveInHierarchy());
                },
                "the end of the film", 240s);
            for (int i = 0; i < 3; ++i) {
                player.Wait(1s);
                Snapshot(player, fmt::format("film-{}-end{}", tag, i));
                // Tapped only after the picture, so that an open chat is in it.
                if (ChatOpen())
                    player.Tap("ChatArea");
            }
        });
    }
}

} // namespace
} // namespace lk
