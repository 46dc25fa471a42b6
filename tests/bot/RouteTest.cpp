#include "bot/walk/Route.h"

#include "data/DataFixture.h"

namespace lk {
namespace {

struct OneWayCase {
    int chapter;
    // Done on the far side of a way that does not lead back, with goals on the near side left undone.
    std::vector<std::string> done;
    std::string nextRoom;
};

class OneWayTest : public DataFixture, public testing::WithParamInterface<OneWayCase> {};

// The walk that takes over from a player who went on without everything goes on from where the player is.
TEST_P(OneWayTest, BeyondAWayThatDoesNotLeadBackTheWalkGoesOnFromThere)
{
    StartUp();
    GameDataMgr::LoadChapterData(GetParam().chapter);
    for (const std::string& flag : GetParam().done)
        GameDataMgr::SaveDo(flag);
    EXPECT_EQ(Route::OfChapter(GetParam().chapter).Next().room, GetParam().nextRoom);
}

const OneWayCase kOneWays[] = {
    // Through the vent with the ladies' room's locks skipped.
    {.chapter = 3, .done = {"M3_BLockholeLock", "M3Passage3_1CG"}, .nextRoom = "M3Passage3_1"},
    // Through the door at the top of the stairs with the climb skipped.
    {.chapter = 4, .done = {"GameAdvertising2", "M4StaircaseLock", "OpenM4SuLi"}, .nextRoom = "M4SuLi"},
    // Over the roof's gap with the lantern wall, the offerings' clue, left undone.
    {.chapter = 4, .done = {"M4RDreamCG"}, .nextRoom = "M4Altar2"},
};
INSTANTIATE_TEST_SUITE_P(Cases, OneWayTest, testing::ValuesIn(kOneWays));

} // namespace
} // namespace lk
