// The stairs where chapter 4 begins: the ad gate, the walk down after each climb, and the push through the door.

#include "chapters/late/stairs/M4Staircase.h"
#include "data/records/GameDataMgr.h"
#include "engine/render/CameraFilter.h"
#include "puzzle/rooms/MissionBase.h"
#include "puzzle/rooms/MissionMgr.h"
#include "puzzle/rooms/PanelBase.h"
#include "puzzle/rooms/PanelMgr.h"
#include "scene/GameBase.h"
#include "scene/GameRoot.h"
#include "scene/TouchBlock.h"
#include "shell/LanguageMgr.h"
#include "story/dialogue/Window_Chat.h"
#include "story/hud/Window_Main.h"
#include "support/RoomTest.h"

namespace lk {
namespace {

using testing::Contains;
using testing::HasSubstr;

const std::string kStairs = "M4Staircase";

Ref<M4Staircase> Stairs()
{
    return PanelMgr::GetOpenedPanelBase().As<M4Staircase>();
}

// The chapter's scenes are long.
void TalkUntil(Player& player, const std::function<bool()>& condition, std::string_view what)
{
    ReadOnUntil(player, condition, what, 60s);
}

class StaircaseTest : public RoomTest {
protected:
    StaircaseTest() { chapter = 4; }
};

// Until it is passed, the gate stands before the stairs on each opening and holds the game view back; passed, it
// gives the touches and the interface back and is not asked again.
TEST_F(StaircaseTest, TheGateStandsBeforeTheStairsUntilPassed)
{
    beforeRoom = [] { GameDataMgr::SaveDo("GameAdvertising2"); };
    PlayIn(kStairs, [](Player& player) {
        GameDataMgr::DeleteData("GameAdvertising2");
        PanelMgr::OpenPanel(kStairs);
        player.WaitUntil([] { return !Player::FindAll("PassGate").empty(); }, "the gate");
        EXPECT_FALSE(GameBase::CanTouch());
        player.Tap("PassGate");
        player.WaitUntil([] { return Player::FindAll("PassGate").empty(); }, "the gate to pass", 60s);
        Settle(player);
        EXPECT_TRUE(GameBase::CanTouch());
        EXPECT_TRUE(IsHudShown());
        EnterRoom(player, kStairs);
        EXPECT_TRUE(Player::FindAll("PassGate").empty());
    });
}

// A failed climb walks back down and leaves the door shut; a good one walks down too and opens it, and the door then
// pushes her through into her room, as often as she goes back, each time with the interface given back.
TEST_F(StaircaseTest, TheWalkDownOpensTheDoorOnlyAfterAGoodClimb)
{
    beforeRoom = [] { GameDataMgr::SaveDo("GameAdvertising2"); };
    PlayIn(kStairs, [](Player& player) {
        // Every fall says why: before the slip, that the stairs do not know her yet; after it, the rule in words the
        // first time and in the banner after that.
        const auto fallAndHear = [&](const std::string& what, const std::function<bool()>& heard) {
            Stairs()->PlayerDownstairsAnim(false);
            bool hiddenDuring = false;
            TalkUntil(
                player,
                [&] {
                    hiddenDuring = hiddenDuring || !IsHudShown();
                    return heard();
                },
                what);
            EXPECT_TRUE(hiddenDuring) << what;
            Settle(player);
        };
        const auto inTheBanner = [](const char* tip) {
            return [tip] { return std::ranges::count(Player::Texts(), LanguageMgr::GetText(tip)) > 0; };
        };
        fallAndHear("why before the slip", inTheBanner("T4_0_16"));
        EXPECT_FALSE(Window_Chat::IsChat("C4_009"));
        for (const char* ready : {"OpenM4_Item44", "M4SCouplets"})
            GameDataMgr::SaveDo(ready);
        fallAndHear("the word after a failed climb", [] { return Window_Chat::IsChat("C4_009"); });
        fallAndHear("the banner after another", inTheBanner("T4_0_15"));
        EXPECT_FALSE(GameDataMgr::IsDo("OpenDoor"));
        player.Tap("Door");
        player.Wait(1s);
        EXPECT_EQ(OpenRoom(), kStairs);

        GameDataMgr::SaveDo("M4StaircaseLock");
        Stairs()->PlayerDownstairsAnim(true);
        TalkUntil(player, [] { return Window_Chat::IsChat("C4_010"); }, "the word after the climb");
        Settle(player);
        EXPECT_TRUE(GameDataMgr::IsDo("OpenDoor"));
        EXPECT_TRUE(IsHudShown());

        GameDataMgr::SaveDo("M4SuLiCG");
        for (int visit = 0; visit < 2; ++visit) {
            SCOPED_TRACE(visit);
            player.Tap("Door");
            TalkUntil(player, [] { return OpenRoom() == "M4SuLi"; }, "her room");
            Settle(player);
            EXPECT_TRUE(IsHudShown());
            EXPECT_TRUE(GameBase::CanUITouch());
            Snapshot(player, fmt::format("stairs-to-suli-{}", visit));
            EnterRoom(player, kStairs);
            EXPECT_EQ(GameRoot::Instance->cgParent->ChildCount(), 0) << "the push is gone with the stairs it was on";
        }
    });
}

// A quit between the climb's own save and the walk down still finds the door open.
TEST_F(StaircaseTest, AClimbSavedBeforeItsWalkDownStillOpensTheDoor)
{
    beforeRoom = [] {
        GameDataMgr::SaveDo("GameAdvertising2");
        GameDataMgr::SaveDo("M4StaircaseLock");
    };
    PlayIn(kStairs, [](Player&) { EXPECT_TRUE(GameDataMgr::IsDo("OpenDoor")); });
}

// A quit in the good climb's unlock, after its save, or in the walk down: milliseconds after the skip.
class StaircaseQuitTest : public StaircaseTest, public testing::WithParamInterface<int> {};

// After the restart the door stands open, and her words at it are said once, and only with the door open.
TEST_P(StaircaseQuitTest, AQuitAfterAGoodClimbOpensTheDoorAndSaysItsWord)
{
    beforeRoom = [] { GameDataMgr::SaveDo("GameAdvertising2"); };
    PlayIn(kStairs, [](Player& player) {
        player.Tap("Stairs");
        PressSkip(player);
        player.Wait(std::chrono::milliseconds(GetParam()));
    });
    Resume([](Player& player) {
        bool saidShut = false;
        TalkUntil(
            player,
            [&] {
                const Ref<Window_Chat> chat = Window_Chat::GetWindow();
                const bool saying = chat && chat->GetNode().IsActiveInHierarchy() && chat->ParagraphId() == "C4_010";
                saidShut = saidShut || (saying && !GameDataMgr::IsDo("OpenDoor"));
                return Window_Chat::IsChat("C4_010");
            },
            "the word at the door");
        Settle(player);
        EXPECT_FALSE(saidShut) << "she speaks of the open door before it is open";
        EXPECT_TRUE(GameDataMgr::IsDo("OpenDoor"));
        EXPECT_FALSE(Window_Chat::HasOwedChat());
    });
}

INSTANTIATE_TEST_SUITE_P(Moments, StaircaseQuitTest, testing::Values(600, 1200, 2500));

// A chapter starts clean whatever a scene left on the screen's roots: a held block, hidden arrows, grey.
TEST_F(StaircaseTest, AChapterStartsWithTouchesArrowsAndColour)
{
    beforeRoom = [] { GameDataMgr::SaveDo("GameAdvertising2"); };
    PlayIn(kStairs, [](Player& player) {
        // As a finale or a mirror might leave them, with their holder gone for good.
        auto* block = new TouchBlock(TouchBlock::Layer::Game);
        auto* hidden = new HiddenUI();
        GameBase::SetGray(true);
        MissionMgr::NowMission->NextChapter(4, true);
        player.WaitUntil([] { return OpenRoom() == kStairs && PanelMgr::GetOpenedPanelBase()->IsOpen; }, "the chapter");
        Settle(player);
        EXPECT_TRUE(GameBase::CanTouch());
        EXPECT_TRUE(IsHudShown());
        EXPECT_FALSE(GameRoot::Instance->m_Gray->IsEnabled());
        // The next scene of the chapter gives back what it takes.
        {
            const TouchBlock scene(TouchBlock::Layer::Game);
            const HiddenUI hiddenByScene;
            EXPECT_FALSE(GameBase::CanTouch());
        }
        EXPECT_TRUE(GameBase::CanTouch());
        EXPECT_TRUE(IsHudShown());
        // And the late release of the old ones changes nothing.
        const TouchBlock now(TouchBlock::Layer::Game);
        delete block;
        delete hidden;
        EXPECT_FALSE(GameBase::CanTouch());
        EXPECT_TRUE(IsHudShown());
    });
}

} // namespace
} // namespace lk
