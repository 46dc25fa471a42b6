// Chapter 4 after a quit at the roof's edge or inside the finale: the game goes on, and says nothing out of turn.

#include "bot/walk/Walker.h"
#include "chapters/HisFlat.h"
#include "chapters/late/altar/M4Altar2.h"
#include "data/records/GameDataMgr.h"
#include "engine/ui/PointerTargets.h"
#include "engine/ui/graphics/Image.h"
#include "puzzle/locks/LockBase.h"
#include "puzzle/rooms/PanelBase.h"
#include "puzzle/rooms/PanelMgr.h"
#include "scene/pops/PopMgr.h"
#include "story/dialogue/Window_Chat.h"
#include "support/RoomTest.h"

namespace lk {
namespace {

const std::string kFinale = "M4Altar2";
constexpr std::string_view kFirstWordDown = "The first word is down";

Ref<M4Altar2> Finale()
{
    return PanelMgr::GetOpenedPanelBase().As<M4Altar2>();
}

bool IsSaying(std::string_view part)
{
    return std::ranges::any_of(Player::Texts(),
                               [part](const std::string& text) { return text.find(part) != std::string::npos; });
}

class ChapterFourQuitsTest : public RoomTest {
protected:
    ChapterFourQuitsTest() { chapter = 4; }
};

// Reads on until the finale's word game has taken touches for a while, and says whether `untimely` held meanwhile.
bool ReadOnIntoTheFirstLevel(Player& player, const std::function<bool()>& untimely)
{
    bool seen = false;
    int framesInPlay = 0;
    player.WaitUntil(
        [&] {
            seen = seen || untimely();
            if (const Ref<Node> onwards = Player::FindReachable("ChatArea"))
                player.Tap(onwards);
            framesInPlay = Finale() && Finale()->IsBeginGame() ? framesInPlay + 1 : 0;
            return framesInPlay > 180;
        },
        "the first level again", 60s);
    return seen;
}

// A quit while she speaks of the first word: the finale starts again from its opening, takes taps, and tells of no
// word before one is written.
TEST_F(ChapterFourQuitsTest, AQuitInTheFinaleStartsItAgainWithNothingSaidOutOfTurn)
{
    PlayIn(kFinale, [](Player& player) {
        player.WaitUntil(
            [&] {
                if (IsSaying(kFirstWordDown))
                    return true;
                const Ref<M4Altar2> finale = Finale();
                if (!finale || !finale->IsBeginGame())
                    return false;
                for (const auto& [word, index] : finale->FlyingWords()) {
                    if (index == finale->Words().level && PointerTargets::FindSpot(word)) {
                        player.Tap(word);
                        break;
                    }
                }
                return false;
            },
            "her words on the first word", 120s);
    });
    Resume([](Player& player) {
        EXPECT_EQ(OpenRoom(), kFinale);
        EXPECT_FALSE(ReadOnIntoTheFirstLevel(player, [] { return IsSaying(kFirstWordDown); }))
            << "a word is told of before it is written";
        EXPECT_EQ(Finale()->Words().level, 0);
    });
}

// A quit while she speaks over the finale's two papers: after the restart she says it again only over the papers.
TEST_F(ChapterFourQuitsTest, AQuitOverTheFinalesPapersLeavesHerWordsToThem)
{
    constexpr std::string_view kTwoPapers = "Two papers.";
    PlayIn(kFinale, [&](Player& player) {
        ReadOnUntil(player, [] { return Finale() && Finale()->IsBeginGame(); }, "the first level", 60s);
        player.Tap("Papers");
        player.WaitUntil([&] { return IsSaying(kTwoPapers); }, "her words over the papers");
    });
    Resume([&](Player& player) {
        EXPECT_FALSE(ReadOnIntoTheFirstLevel(player, [&] {
            return IsSaying(kTwoPapers) && Player::FindAll("PaperView").empty();
        })) << "she speaks of the papers with none in sight";
        player.Tap("PapersButton");
        player.WaitUntil([&] { return IsSaying(kTwoPapers); }, "her words over the papers again");
    });
}

// A quit after the jump and before the altar: the roof opens onto the landing and the kicked door, and the altar.
TEST_F(ChapterFourQuitsTest, AQuitAfterTheJumpGoesOnToTheAltar)
{
    beforeRoom = [] { GameDataMgr::SaveDo("M4RDreamCG"); };
    Play([this](Player& player) {
        StartChapter(player, "M4Rooftop");
        player.WaitUntil([] { return OpenRoom() == kFinale; }, "the altar", 60s);
        ReadOnUntil(player, [] { return Finale() && Finale()->IsBeginGame(); }, "the first level", 60s);
        EXPECT_FALSE(GameDataMgr::IsDo("M4GameOver"));
    });
}

bool IsShowing(std::string_view room, std::string_view path)
{
    const Ref<PanelBase> open = PanelMgr::GetOpenedPanelBase();
    const Ref<Node> node = open && OpenRoom() == room ? open->GetNode().Find(path) : nullptr;
    return node && node->IsActiveInHierarchy();
}

// After a restart, reads on until `done` and says whether the scene came back on the way: whether `path` of the room
// showed. Its first sight is pictured as `shot`.
bool PlaysAgain(Player& player, std::string_view room, std::string_view path, std::string_view shot,
                const std::function<bool()>& done, std::string_view what)
{
    bool seen = false;
    ReadOnUntil(
        player,
        [&] {
            if (!seen && IsShowing(room, path)) {
                player.Wait(1s);
                Snapshot(player, shot);
                seen = true;
            }
            return done();
        },
        what, 60s);
    return seen;
}

// A quit while Mu Yizhou looks out of the shrine's glass: after the restart the scene plays again from the fan, he is
// seen again, and it ends in Room 1 as it would have, with nothing left to say.
TEST_F(ChapterFourQuitsTest, AQuitInTheShrinesScenePlaysItAgain)
{
    beforeRoom = HoldTheRemote;
    PlayIn("M4MuYiZhou", [](Player& player) {
        PressTheRemoteAtTheFan(player);
        ReadOnUntil(player, [] { return IsShowing("M4MuYiZhou", "Shrine/Glass/Yizhou"); }, "him in the glass", 60s);
    });
    Play([this](Player& player) {
        StartChapter(player, "");
        const bool sawHim = PlaysAgain(
            player, "M4MuYiZhou", "Shrine/Glass/Yizhou", "M4MuYiZhou-glass-after-a-quit",
            [] { return OpenRoom() == "M4Room1"; }, "Room 1");
        Settle(player);
        EXPECT_TRUE(sawHim) << "the scene is not played again";
        EXPECT_FALSE(Window_Chat::HasOwedChat());
        EXPECT_TRUE(IsHudShown());
    });
}

// A quit in the middle of the slides: after the restart they play again, and end on the cut-up slide.
TEST_F(ChapterFourQuitsTest, AQuitInTheSlidesPlaysThemAgain)
{
    PlayIn("M4_ViewingRoom", [](Player& player) {
        player.Tap("Projector");
        player.WaitUntil([] { return IsShowing("M4_ViewingRoom", "Slides/Slide1"); }, "the second slide");
    });
    Play([this](Player& player) {
        StartChapter(player, "");
        const bool sawSlides = PlaysAgain(
            player, "M4_ViewingRoom", "Slides/Slide1", "M4_ViewingRoom-slides-after-a-quit",
            [] { return Window_Chat::IsChat("C4_074"); }, "the words after the slides");
        Settle(player);
        EXPECT_TRUE(sawSlides) << "the slides are not played again";
        EXPECT_FALSE(Window_Chat::HasOwedChat());
        EXPECT_TRUE(Player::FindReachable("M2ProjectorLock/Knob0"));
    });
}

} // namespace
} // namespace lk
