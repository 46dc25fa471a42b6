// The walk through what can be played of chapter 3 from its start: the washroom, the ladies' room and the passage.

#include "bot/walk/Walk.h"
#include "bot/walk/Walker.h"
#include "data/records/GameDataMgr.h"
#include "support/RoomTest.h"

#include <cstdlib>

namespace lk {
namespace {

class Chapter3WalkTest : public RoomTest {
protected:
    Chapter3WalkTest() { chapter = 3; }
};

// From the gate the walk follows the footprints, turns off the tap, strikes the pins, reads the comic, wipes the
// mirror, sets the plates and the padlock, crawls through the vent and opens the rack and the basins.
TEST_F(Chapter3WalkTest, FromTheWashroomThroughTheVentToThePassage)
{
    Play([this](Player& player) {
        StartChapter(player, "M3_Bathroom");
        Walker walker(player);
        if (const char* folder = std::getenv("LATCHKEY_SHOTS"))
            walker.TakeShotsInto(folder);
        // The way on from the passage is played by the rooms beyond it, which have no goals here yet.
        try {
            WalkOn(walker);
            ADD_FAILURE() << "the walk went past the passage";
        } catch (const Stuck& stuck) {
            EXPECT_THAT(stuck.what(), testing::HasSubstr("has not ended"));
        }
        for (const char* flag :
             {"GameAdvertising1", "M3_BathroomCG", "M3CloseCoinFreeGame", "UseM3_Item8", "M3_BLockholeLock",
              "M3LRComicsLock", "GetM3_Item10", "M3LRScraperItem", "M3LRLadiesLock", "M3LRVentLock", "M3Passage3_1CG",
              "M3P3_1SausageLock", "TakeM3_Item11", "M3P3_1HanrotaLock", "TakeM3_Item29"})
            EXPECT_TRUE(GameDataMgr::IsDo(flag)) << flag;
    });
}

} // namespace
} // namespace lk
