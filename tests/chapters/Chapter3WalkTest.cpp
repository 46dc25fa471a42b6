// The walk through what can be played of chapter 3 from its start: the washroom, the ladies' room and the passage.

#include "bot/walk/Walk.h"
#include "bot/walk/Walker.h"
#include "data/records/GameDataMgr.h"
#include "engine/ui/graphics/Text.h"
#include "shell/LanguageMgr.h"
#include "support/RoomTest.h"

#include <cstdlib>

namespace lk {
namespace {

class Chapter3WalkTest : public RoomTest {
protected:
    Chapter3WalkTest() { chapter = 3; }
};

// From the gate the walk plays the whole chapter through pointer input: the footprints and the tap, the pins, the
// comic, the mirror, the plates and the padlock, the vent, the passage, the preparation room, the hall, the storeroom,
// 303 and 403, and Qiao Lin's bowl of tea, which ends it.
TEST_F(Chapter3WalkTest, FromTheWashroomToTheHandOver)
{
    Play([this](Player& player) {
        StartChapter(player, "M3_Bathroom");
        Walker walker(player);
        if (const char* folder = std::getenv("LATCHKEY_SHOTS"))
            walker.TakeShotsInto(folder);
        EXPECT_TRUE(WalkOn(walker));
        EXPECT_EQ(GameDataMgr::NowMission(), 4) << "the chapter handed over";
    });
}

class StoreroomWalkTest : public Chapter3WalkTest, public testing::WithParamInterface<int> {
protected:
    StoreroomWalkTest() { options.language = GetParam(); }
};

// Behind the warehouse door the walk types the playbill's title for the jar, shuts the firefly in it, lights the
// lantern with it and reads the slide, in any language.
TEST_P(StoreroomWalkTest, TheStoreroomFromItsDoor)
{
    beforeRoom = [] {
        for (const char* flag :
             {"GameAdvertising1",  "M3_BathroomCG",        "M3_FindCoinFreeGame", "M3CloseCoinFreeGame",
              "UseM3_Item8",       "M3BDrainLock",         "M3_BLockholeLock",    "M3LRDiaryLock",
              "M3LRComicsLock",    "GetM3_Item10",         "M3LRScraperItem",     "M3LRLadiesLock",
              "M3LRVentLock",      "M3Passage3_1CG",       "M3P3_1SausageLock",   "TakeM3_Item11",
              "M3P3_1HanrotaLock", "TakeM3_Item29",        "M3PRLandscapeLock",   "OpenM3PRPaper",
              "M3PRDrawShadow",    "M3PRJigsawShadow",     "M3PRBoxRotateLock",   "M3PRMaskLock",
              "TakeM3_Item32",     "M3VRWarehouseDoorLock"})
            GameDataMgr::SaveDo(flag);
    };
    PlayIn("M3_StorageRoom", [](Player& player) {
        Walker walker(player);
        if (const char* folder = std::getenv("LATCHKEY_SHOTS"))
            walker.TakeShotsInto(folder);
        EXPECT_THROW(WalkOn(walker), Stuck);
        for (const char* flag : {"OpenM3SRPlaybill", "M3SRTypewriterLock", "M3SRGlowwormLock", "UseM3_Item15",
                                 "M3SRLightLock", "OpenM3SRAcupoint"})
            EXPECT_TRUE(GameDataMgr::IsDo(flag)) << flag;
        EXPECT_EQ(CountInBag("M3_Item15"), 0);

        // The slide names five acupoints, the same as the figure in 303 will take. The walk has gone on to the hall.
        EnterRoom(player, "M3_StorageRoom");
        walker.Tap("Sharp");
        const std::string words = player.Find("Words")->GetComponent<Text>()->GetText();
        EXPECT_THAT(words, testing::Not(testing::HasSubstr("[num")));
        EXPECT_EQ(std::ranges::count(GameDataMgr::GetIntArray("M3303PRPuppetLockm_Key", {}), 1), 5);
    });
}

INSTANTIATE_TEST_SUITE_P(Languages, StoreroomWalkTest,
                         testing::Values(LanguageMgr::kEnglish, LanguageMgr::kSimplifiedChinese));

} // namespace
} // namespace lk
