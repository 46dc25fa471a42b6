// The walk through the street, the back of the sweet shop and the courtyard, from the start of chapter 2 to where
// they hand over: the stairs up to the fourth floor, the bath token and the burner that waits for the lantern.

#include "bot/walk/Route.h"
#include "bot/walk/Stretches.h"
#include "bot/walk/Walk.h"
#include "bot/walk/Walker.h"
#include "data/records/GameDataMgr.h"
#include "support/RoomTest.h"

namespace lk {
namespace {

class Chapter2WalkTest : public GameTest {};

TEST_F(Chapter2WalkTest, FromTheChaptersStartToTheStairsUpAndTheBathhouseDoor)
{
    Play([](Player& player) {
        Walker walker(player);
        walker.StartChapter(2);
        EXPECT_EQ(Walker::Room(), "M2LollipopShop");
        // The street, the back of the shop and the courtyard are the chapter's first goals, and the fourth floor
        // takes over from there: how far the walk goes then is for its own tests.
        Route these;
        for (const auto stretch : {stretches::Street, stretches::BackOfTheShop, stretches::Courtyard})
            stretch(these);
        const int goalsOfTheseRooms = static_cast<int>(these.Goals().size());
        EXPECT_FALSE(WalkOn(walker, goalsOfTheseRooms));
        for (const char* flag : {"M2LSSugarFiguresLock", "M2SIDoughFigurineLock", "M2SIJossRotate", "M2SIZodiacLock",
                                 "M2SICopperCashBoxLock", "C2_003", "M2_Item13", "UseAllItemBracelet", "M2SITableLock",
                                 "M2DYFuseLock", "M2DYBaguaLock", "M2DYSealsLock", "M2DYRingsLock", "UseM2_Item12"})
            EXPECT_TRUE(GameDataMgr::IsDo(flag)) << flag;
        EXPECT_TRUE(Walker::Holds("M2_Item11") || GameDataMgr::IsDo("UseM2_Item11")) << "the bath token";
        EXPECT_EQ(Walker::Room(), "M2Dooryard") << "at the foot of the stairs up";
    });
}

class Chapter2RestartTest : public RoomTest {
protected:
    Chapter2RestartTest() { chapter = 2; }
};

// The game is quit every three goals and started again from its save: it comes back where it was, and the walk
// goes on to the stairs up as if nothing had happened.
TEST_F(Chapter2RestartTest, AQuitEveryFewGoalsLosesNothing)
{
    static constexpr int kGoalsPerGame = 3;
    constexpr int kGames = 10;
    const auto playOn = [](Player& player) {
        if (GameDataMgr::IsDo("UseM2_Item12") && GameDataMgr::IsDo("UseAllItemBracelet"))
            return;
        Walker walker(player);
        WalkOn(walker, kGoalsPerGame);
    };
    PlayIn("M2LollipopShop", playOn);
    for (int game = 1; game < kGames; ++game)
        Resume(playOn);
    Resume([](Player&) {
        for (const char* flag : {"M2LSSugarFiguresLock", "M2SIJossRotate", "M2SICopperCashBoxLock", "GetM2_Item2",
                                 "M2SITableLock", "UseAllItemBracelet", "UseM2_Item12"})
            EXPECT_TRUE(GameDataMgr::IsDo(flag)) << flag;
    });
}

} // namespace
} // namespace lk
