// The locks of the stairs and the office, in their own rooms.

#include "bot/solvers/BoardSolvers.h"
#include "bot/walk/Walker.h"
#include "chapters/late/hisflat/M4_Item6.h"
#include "chapters/late/mortuary/M4MLanternLock.h"
#include "chapters/late/office/M4R1SLHeadLock.h"
#include "chapters/late/stairs/M4StaircaseLock.h"
#include "data/records/GameDataMgr.h"
#include "engine/ui/graphics/Image.h"
#include "puzzle/rooms/PanelBase.h"
#include "puzzle/rooms/PanelMgr.h"
#include "scene/pops/PopMgr.h"
#include "shell/LanguageMgr.h"
#include "story/dialogue/Window_Chat.h"
#include "support/LockTest.h"

namespace lk {
namespace {

const std::string kStairs = "M4Staircase";
const std::string kOffice = "M4Room1";
const std::string kHall = "M4_ViewingRoom";
const std::string kMortuary = "M4_Mortuary";
const std::vector<std::string> kInOffice = {"PlayerDreamCG"};
const std::vector<std::string> kStairsReady = {"GameAdvertising2", "OpenM4_Item44", "M4SCouplets"};

const LockCase kLocks[] = {
    {.room = kStairs,
     .lock = "M4StaircaseLock",
     .wrongMove = LockCase::TapTriggers({0}),
     .flags = kStairsReady,
     .chapter = 4},
    {.room = kOffice,
     .lock = "M4R1BookLock",
     .wrongMove = LockCase::TapTriggers({0, 1}),
     .flags = kInOffice,
     .chapter = 4},
    {.room = kOffice,
     .lock = "M4R1SLHeadLock",
     .wrongMove = LockCase::TapTriggers({0}),
     .flags = {"PlayerDreamCG", "M4R1Hide"},
     .resetRestoresLook = false,
     .chapter = 4},
    // The pieces and knobs keep the half turns that they made.
    {.room = kHall,
     .lock = "M2ProjectorLock",
     .wrongMove = LockCase::TapTriggers({0}),
     .flags = {"OpenM4_ViewingRoom", "M4VRSlides"},
     .resetRestoresLook = false,
     .chapter = 4},
    {.room = kHall, .lock = "M2TeaTableLock", .flags = {"OpenM4_ViewingRoom"}, .chapter = 4},
    {.room = kMortuary, .lock = "M4MCabinet2Lock", .flags = {"OpenM4_Mortuary"}, .chapter = 4},
    {.room = kMortuary, .lock = "M4MWreathLock", .flags = {"OpenM4_Mortuary"}, .chapter = 4},
    {.room = "M4404BedroomMan", .lock = "M44BWeightsLock", .flags = {"C4_150"}, .chapter = 4},
    // Its ball never stands still.
    {.room = "M4MuYiZhou",
     .lock = "M4MYZPosterLock",
     .wrongMove = LockCase::TapTriggers({0}),
     .flags = {"PlayerDreamCG"},
     .resetRestoresLook = false,
     .chapter = 4},
    {.room = kMortuary,
     .lock = "M4MLanternLock",
     .wrongMove =
         [](Player& player, const LockBase& lock) {
             DragBy(player, Ref<Node>(&static_cast<const M4MLanternLock&>(lock).Items().at(0)->GetNode()), {0, 40});
         },
     .flags = {"OpenM4_Mortuary", "UseM4_Item9"},
     .chapter = 4},
};
INSTANTIATE_TEST_SUITE_P(UpperFloors, LockTest, testing::ValuesIn(kLocks), NameOfLock);

class UpperFloorsTest : public RoomTest {
protected:
    UpperFloorsTest() { chapter = 4; }
};

Ref<M4StaircaseLock> Climb()
{
    return FindLock("M4StaircaseLock").As<M4StaircaseLock>();
}

// Climbs of one to three steps that land on every marked word, as the bot's solver finds them.
std::vector<int> RightClimbs(const StaircaseClimb& start)
{
    std::vector<int> climbs;
    StaircaseClimb climb = start;
    while (climb.climbs < StaircaseClimb::kClimbs) {
        int steps = 1;
        while (steps <= StaircaseClimb::kLongestClimb && climb.WordAbove(steps) != climb.answer[climb.climbs])
            ++steps;
        if (steps > StaircaseClimb::kLongestClimb)
            break;
        climb.TryMove(steps, true);
        climbs.push_back(steps);
    }
    return climbs;
}

// The marks on the couplet are the answer's order, and the answer and the words on the steps are kept together:
// both are drawn again when either is lost.
TEST_F(UpperFloorsTest, TheStairsKeepTheirWordsAndMarksTogether)
{
    beforeRoom = [] { GameDataMgr::SaveDo("GameAdvertising2"); };
    PlayIn(kStairs, [](Player& player) {
        const std::vector<int> answer = Climb()->m_Key;
        const std::vector<int> steps = Climb()->Climb().steps;
        ASSERT_EQ(answer.size(), 14u);
        EXPECT_GE(steps.size(), 38u);
        for (int mark = 0; mark < 10; ++mark) {
            const std::string line = answer[mark] < 7 ? "Upper" : "Lower";
            const auto slot =
                PanelMgr::openedPanelBase->GetNode()
                    .Find("Pop/M4SCouplet/Pop" + line + "Line/Word" + std::to_string(answer[mark] % 7) + "/Mark")
                    ->GetComponent<Image>();
            EXPECT_EQ(slot->GetSprite()->name, "count_mark" + std::to_string(mark)) << mark;
        }
        EnterRoom(player, kStairs);
        EXPECT_EQ(Climb()->m_Key, answer);
        EXPECT_EQ(Climb()->Climb().steps, steps);

        GameDataMgr::DeleteData("M4StaircaseLockm_StaircaseKey");
        EnterRoom(player, kStairs);
        EXPECT_NE(Climb()->Climb().steps, steps);
        EXPECT_EQ(GameDataMgr::GetIntArray("M4StaircaseLockm_Key"), Climb()->m_Key);
    });
}

// Ten right landings before the couplet is whole are still a fall: she walks back down and the door stays shut.
TEST_F(UpperFloorsTest, RightLandingsBeforeTheCoupletIsWholeAreAFall)
{
    beforeRoom = [] {
        GameDataMgr::SaveDo("GameAdvertising2");
        GameDataMgr::SaveDo("OpenM4_Item44");
    };
    PlayIn(kStairs, [](Player& player) {
        const Ref<M4StaircaseLock> climb = Climb();
        player.Tap("Stairs");
        Settle(player);
        const std::vector<int> climbs = RightClimbs(climb->Climb());
        ASSERT_EQ(climbs.size(), 10u);
        for (int i = 0; i < 9; ++i) {
            player.Tap(climb->m_Triggers.at(climbs[i] - 1));
            player.WaitUntil([&] { return !climb->IsMoving(); }, "the climb");
        }
        Snapshot(player, "stairs-climbing");
        player.Tap(climb->m_Triggers.at(climbs[9] - 1));
        ReadOnUntil(
            player, [] { return std::ranges::count(Player::Texts(), LanguageMgr::GetText("T4_0_16")) > 0; },
            "the word that the stairs do not know her yet", 60s);
        Settle(player);
        EXPECT_FALSE(GameDataMgr::IsDo("M4StaircaseLock"));
        EXPECT_FALSE(GameDataMgr::IsDo("OpenDoor"));
        // The next attempt starts from the bottom.
        player.Tap("Stairs");
        Settle(player);
        EXPECT_EQ(climb->Climb().climbs, 0);
    });
}

// The remote's four are the wreath's white flowers, of the row that the hall drew. Pressed at nothing, the right four
// only start it again; pressed at the fan, they blow the cloth off the shrine.
TEST_F(UpperFloorsTest, TheRemoteWorksOnlyAtTheFan)
{
    beforeRoom = [] {
        GameDataMgr::SaveDo("PlayerDreamCG");
        GameDataMgr::SaveInt("M4MWreathLockIndex", 2);
        GameDataMgr::_ChapterData->AddGoodsItem("M4_Item6");
    };
    PlayIn("M4MuYiZhou", [](Player& player) {
        PopMgr::OpenBagPop("M4_Item6");
        player.WaitUntil([] { return static_cast<bool>(PopMgr::BagOpenPop()); }, "the remote");
        const Ref<M4_Item6> remote = PopMgr::BagOpenPop().As<M4_Item6>();
        EXPECT_EQ(remote->m_Key, (std::vector<int>{1, 1, 0, 0, 0, 1, 0, 1}));
        for (const int button : {0, 1, 5, 7})
            player.Tap(remote->m_Triggers.at(button));
        Settle(player);
        EXPECT_FALSE(remote->IsSolved());
        EXPECT_EQ(remote->Presses(), 0);
        ClosePop(player);

        Walker walker(player);
        walker.Tap("StandingFan");
        walker.TapItem("M4_Item6");
        walker.Solve("M4_Item6");
        ReadOnUntil(player, [] { return OpenRoom() == "M4Room1"; }, "the office, after the shrine", 60s);
        EXPECT_TRUE(GameDataMgr::IsDo("M4_Item6"));
    });
}

} // namespace
} // namespace lk
