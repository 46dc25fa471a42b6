// The walk through what can be played of chapter 4: the stairs from the chapter's start, and the roof to the end.

#include "bot/walk/Walk.h"
#include "bot/walk/Walker.h"
#include "data/records/GameDataMgr.h"
#include "puzzle/rooms/PanelMgr.h"
#include "support/RoomTest.h"
#include "support/Stretches.h"

namespace lk {
namespace {

// What the walk does on the stairs, before it goes through the door into Su Li's room.
const std::vector<std::string> kOnTheStairs = {"GameAdvertising2", "Scissors",      "FallenLine",
                                               "OpenM4SCouplet",   "M4SCouplets",   "M4SOpenGiftBoxLock",
                                               "M4SMooncakeLock",  "OpenM4_Item44", "M4StaircaseLock"};

class Chapter4WalkTest : public RoomTest {
protected:
    Chapter4WalkTest() { chapter = 4; }
};

// From the chapter's start the walk passes the gate, picks up what lies on the stairs, pastes the couplet, opens the
// mooncakes, climbs the stairs by Xiaoman's marks, and goes on from her room through the whole block to the end.
TEST_F(Chapter4WalkTest, TheStairsFromTheChaptersStart)
{
    // The gate holds the game view, so the walk is started in the next room and sent back to the stairs.
    beforeRoom = [] { GameDataMgr::SaveDo("M4SuLiCG"); };
    PlayIn("M4SuLi", [](Player& player) {
        GameDataMgr::DeleteData("OpenM4Staircase");
        PanelMgr::OpenPanel("M4Staircase");
        Walker walker(player);
        EXPECT_TRUE(WalkOn(walker));
        for (const std::string& flag : kOnTheStairs)
            EXPECT_TRUE(GameDataMgr::IsDo(flag)) << flag;
        for (const char* flag :
             {"OpenDoor", "OpenM4Room1", "M4R1SLHeadLock", "M2TeaTableLock", "M4_Item6", "M4MLanternLock"})
            EXPECT_TRUE(GameDataMgr::IsDo(flag)) << flag;
        EXPECT_EQ(GameDataMgr::GetString("M4GameOver"), "1");
    });
}

// Every goal before the jump reached, and the talisman paper in the bag.
void ReadyToJump()
{
    ReachGoalsBefore(4, "M4RDreamCG");
    GameDataMgr::_ChapterData->AddGoodsItem("M4_Item28");
}

// From the roof, the walk jumps, writes her mother's words and leaves the end window for the title.
TEST_F(Chapter4WalkTest, TheRoofToTheEnd)
{
    beforeRoom = ReadyToJump;
    PlayIn("M4Rooftop", [](Player& player) {
        Walker walker(player);
        EXPECT_TRUE(WalkOn(walker));
        EXPECT_EQ(GameDataMgr::GetString("M4GameOver"), "1");
    });
}

// Asked for the other ending, the walk writes the seal's words instead, and the end window tells of the sealed block.
TEST_F(Chapter4WalkTest, TheRoofToTheSealedEnd)
{
    beforeRoom = ReadyToJump;
    PlayIn("M4Rooftop", [](Player& player) {
        Walker walker(player);
        walker.ChooseEnding(Walker::Ending::Sealed);
        EXPECT_TRUE(WalkOn(walker));
        EXPECT_TRUE(GameDataMgr::IsDo("M4GameOver"));
        EXPECT_NE(GameDataMgr::GetString("M4GameOver"), "1");
    });
}

} // namespace
} // namespace lk
