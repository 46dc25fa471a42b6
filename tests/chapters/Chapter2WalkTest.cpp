// The walk through the street, the back of the sweet shop and the courtyard, from the start of chapter 2 to where
// they hand over: the stairs up to the fourth floor, the bath token and the burner that waits for the lantern.

#include "bot/walk/Walk.h"
#include "bot/walk/Walker.h"
#include "data/records/GameDataMgr.h"
#include "support/GameTest.h"

namespace lk {
namespace {

class Chapter2WalkTest : public GameTest {};

TEST_F(Chapter2WalkTest, FromTheChaptersStartToTheStairsUpAndTheBathhouseDoor)
{
    Play([](Player& player) {
        Walker walker(player);
        walker.StartChapter(2);
        EXPECT_EQ(Walker::Room(), "M2LollipopShop");
        // Past the stairs the fourth floor takes over: how far the walk goes from there is for its own tests.
        try {
            WalkOn(walker);
        } catch (const Stuck&) {
        }
        for (const char* flag :
             {"M2LSSugarFiguresLock", "M2SIDoughFigurineLock", "M2SIJossRotate", "M2SIZodiacLock",
              "M2SICopperCashBoxLock", "C2_003", "M2_Item13", "UseAllItemBracelet", "M2SITableLock", "UseM2_Item12"})
            EXPECT_TRUE(GameDataMgr::IsDo(flag)) << flag;
        EXPECT_TRUE(Walker::Holds("M2_Item11") || GameDataMgr::IsDo("UseM2_Item11")) << "the bath token";
        EXPECT_FALSE(GameDataMgr::IsDo("M3DisappearEvilWall"));
    });
}

} // namespace
} // namespace lk
