// The walk through the viewing room, 303 and 403, from the passage with what the rooms before it give.

#include "bot/walk/Route.h"
#include "bot/walk/Stretches.h"
#include "bot/walk/Walk.h"
#include "bot/walk/Walker.h"
#include "data/records/GameDataMgr.h"
#include "support/RoomTest.h"
#include "support/Stretches.h"

#include <cstdlib>

namespace lk {
namespace {

class PharmacyWalkTest : public RoomTest {
protected:
    PharmacyWalkTest() { chapter = 3; }
};

// What the washroom, the ladies' room, the preparation room and the storeroom leave: the key to 303, the girl in
// red, the troupe's photograph, the blue marble, and the needling read on the lantern's slide.
void CameThroughThePassage()
{
    ReachAllOf({stretches::Washroom, stretches::LadiesRoom, stretches::Passage3_1, stretches::PreparationRoom,
                stretches::StorageRoom});
    for (const char* flag : {"C3_007", "OpenM3Passage3_1"})
        GameDataMgr::SaveDo(flag);
    for (const char* item : {"M3_Item11", "M3_Item12", "M3_Item33", "M3_Item32"})
        GameDataMgr::_ChapterData->AddGoodsItem(item);
}

TEST_F(PharmacyWalkTest, FromThePassageToTheHandOver)
{
    beforeRoom = CameThroughThePassage;
    PlayIn("M3Passage3_1", [](Player& player) {
        Walker walker(player);
        if (const char* folder = std::getenv("LATCHKEY_SHOTS"))
            walker.TakeShotsInto(folder);
        const Route route = Route::OfChapter(3);
        Route ours;
        stretches::ViewingRoom(ours);
        stretches::Pharmacy(ours);
        const int goals = static_cast<int>(ours.Goals().size());
        // Every goal but the last, which leaves the chapter.
        EXPECT_FALSE(WalkOn(walker, goals - 1));
        for (const Goal& goal : route.Goals()) {
            if (!goal.until.empty())
                EXPECT_TRUE(goal.IsReached()) << goal.Name();
        }
        EXPECT_EQ(CountInBag("M3_Item36"), 1);
        // Qiao Lin drinks, and chapter 4 begins.
        EXPECT_FALSE(WalkOn(walker, 1));
        EXPECT_EQ(GameDataMgr::PlayingChapter(), 4);
    });
}

} // namespace
} // namespace lk
