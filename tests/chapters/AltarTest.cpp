// The top landing and the roof: Granny He's altar, the roof door, the washing, the aerials, the lift room, the packing,
// the prayer figures and the hut's seals, up to the finale.

#include "bot/walk/Walk.h"
#include "bot/walk/Walker.h"
#include "chapters/late/altar/APChatPuzzleLock.h"
#include "chapters/late/rooftop/M4RAquariumLock.h"
#include "chapters/late/rooftop/M4RWoodDoorLock.h"
#include "data/records/GameDataMgr.h"
#include "shell/LanguageMgr.h"
#include "story/bag/Bag.h"
#include "support/RoomTest.h"
#include "support/Stretches.h"

namespace lk {
namespace {

using testing::Contains;
using testing::HasSubstr;

// What the rooms before the top landing leave: every goal before it reached, the register shelved, and the things
// that they give for the altar and the roof in the bag.
void ComeUpFromRoom1()
{
    ReachGoalsBefore(4, "M4ARoofDoorLock");
    // The slide show's goal ends with the projector solved.
    GameDataMgr::SaveDo("M2ProjectorLock");
    GameDataMgr::SaveIntArray("M4R1BookLockm_Key", {3, 0, 4, 1, 2});
    for (const char* item : {"M4_Item25", "M4_Item26", "M4_Item5", "M4_Item46"})
        GameDataMgr::_ChapterData->AddGoodsItem(item);
}

class AltarTest : public RoomTest {
protected:
    AltarTest() { chapter = 4; }
};

class AltarWalkTest : public AltarTest, public testing::WithParamInterface<int> {
protected:
    AltarWalkTest() { options.language = GetParam(); }
};

// From the top landing with all that the rooms below give, the walk opens the roof, lays out the altar, packs and
// burns the offerings, lights the figures, burns the seals in the washing's order, jumps, and writes the talisman.
// With LATCHKEY_SHOTS it leaves a picture of every view on the way.
TEST_P(AltarWalkTest, TheAltarAndTheRoofToTheEnd)
{
    beforeRoom = ComeUpFromRoom1;
    PlayIn("M4Altar", [](Player& player) {
        Walker walker(player);
        if (const char* folder = std::getenv("LATCHKEY_SHOTS"))
            walker.TakeShotsInto(std::filesystem::path(folder)
                                 / (GetParam() == LanguageMgr::kEnglish ? "altar-en" : "altar-zh"));
        EXPECT_TRUE(WalkOn(walker));
        EXPECT_EQ(GameDataMgr::GetString("M4GameOver"), "1");
        EXPECT_EQ(GameDataMgr::GetInt("APChatPuzzleLockm_LockIndex", 0), 1);
    });
}

INSTANTIATE_TEST_SUITE_P(Languages, AltarWalkTest,
                         testing::Values(LanguageMgr::kEnglish, LanguageMgr::kSimplifiedChinese),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param == LanguageMgr::kEnglish ? std::string("en") : std::string("zh");
                         });

class AltarAnyOrderTest : public AltarTest, public testing::WithParamInterface<std::uint64_t> {};

// In any order that the goals allow, the bulb's page before each goal is true, up to the title after the end.
TEST_P(AltarAnyOrderTest, HasATrueHintAtEveryStep)
{
    beforeRoom = ComeUpFromRoom1;
    PlayIn("M4Altar", [](Player& player) {
        Walker walker(player);
        walker.TakeAnyOrder(GetParam());
        EXPECT_TRUE(WalkOn(walker));
        EXPECT_FALSE(IsHudShown()) << "the title stands alone";
    });
}

INSTANTIATE_TEST_SUITE_P(Seeds, AltarAnyOrderTest, testing::Values(3, 8));

// The basin always shows the drawer's answer first, even when it was first seen before the drawer drew one.
TEST_F(AltarTest, TheBasinShowsTheDrawersAnswerOverAnEarlierDraw)
{
    beforeRoom = [] {
        GameDataMgr::SaveIntArray("M4RAquariumLockm_Key", {5, 5, 5, 5, 5, 5, 5, 5, 5});
        GameDataMgr::SaveIntArray(M4RAquariumLock::kDrawerKey, {1, 4, 0, 2});
    };
    PlayIn("M4Rooftop", [](Player& player) {
        player.Tap("Basin");
        Settle(player);
        const Ref<M4RAquariumLock> basin = FindIn<M4RAquariumLock>(player, "M4RAquariumLock");
        const std::vector<int> first(basin->Fish().begin(), basin->Fish().begin() + 4);
        EXPECT_EQ(first, (std::vector<int>{1, 4, 0, 2}));
        EXPECT_EQ(GameDataMgr::GetIntArray("M4RAquariumLockm_Key")->at(4), 5) << "the decoys stay as drawn";
    });
}

// Without the sword a seal only glows and says so; a wrong order is known only once all five have burnt, and puts
// them back.
TEST_F(AltarTest, TheSealsBurnOnlyToTheSwordAndOnlyInTheWashingsOrder)
{
    beforeRoom = [] {
        GameDataMgr::SaveIntArray("M4RWoodDoorLockm_Key", {2, 0, 4, 1, 3});
        GameDataMgr::_ChapterData->AddGoodsItem("M4_Item46");
    };
    PlayIn("M4Rooftop", [](Player& player) {
        Walker walker(player);
        walker.Tap("HutDoor");
        Settle(player);
        const Ref<M4RWoodDoorLock> door = FindIn<M4RWoodDoorLock>(player, "M4RWoodDoorLock");
        player.Tap("M4RWoodDoorLock/Seal0");
        player.Wait(1s);
        EXPECT_THAT(Player::Texts(), Contains(HasSubstr("peachwood sword")));
        EXPECT_EQ(door->Burnt(), 0);
        walker.Select("M4_Item46");
        for (const int seal : {0, 1, 2, 3, 4}) {
            player.Tap(fmt::format("M4RWoodDoorLock/Seal{}", seal));
            player.WaitUntil([&] { return door->Burnt() > seal; }, "the strike", 5s);
            player.Wait(1200ms);
        }
        ReadOnUntil(player, [&] { return door->Burnt() == 0; }, "the seals to come back", 10s);
        EXPECT_FALSE(door->IsSolved());
        EXPECT_EQ(door->m_MyKey, (std::vector<int>{-1, -1, -1, -1, -1}));
    });
}

// Closing the bucket while the offerings tumble out for the second stage leaves nothing half done: the next opening
// has all eight out where the stage starts, taking pieces, and they pack as before.
TEST_F(AltarTest, TheSecondStageCutShortByClosingLiesOutOnTheNextOpening)
{
    beforeRoom = [] {
        ComeUpFromRoom1();
        GameDataMgr::SaveDo("UseM4_Item20");
    };
    PlayIn("M4Altar", [](Player& player) {
        Walker walker(player);
        walker.Tap("Packing");
        Settle(player);
        const Ref<APChatPuzzleLock> bucket = FindIn<APChatPuzzleLock>(player, "APChatPuzzleLock");
        PressSkip(player);
        ReadOnUntil(
            player, [&] { return bucket->IsLayingOut() && !Player::FindReachable("ChatArea"); },
            "the shoes to drop in");
        ClosePop(player);
        Settle(player);
        walker.Tap("Packing");
        Settle(player);
        EXPECT_FALSE(bucket->IsLayingOut());
        EXPECT_TRUE(bucket->TakesPieces());
        EXPECT_EQ(bucket->Stage(), 1);
        walker.Solve("APChatPuzzleLock");
        ReadOnUntil(player, [] { return GameDataMgr::IsDo("APChatPuzzleLock"); }, "the offerings to be packed");
    });
}

class AltarStrikeCutShortTest : public AltarTest, public testing::WithParamInterface<bool> {};

// A last strike in the wrong order, cut short by closing the pop or by a quit, has burnt its seal but not judged the
// door: the next opening puts the seals back, and the washing's order then opens it.
TEST_P(AltarStrikeCutShortTest, IsJudgedOnTheNextOpening)
{
    const bool quit = GetParam();
    const auto openTheDoor = [](Player& player) {
        Walker walker(player);
        walker.Tap("HutDoor");
        Settle(player);
        walker.Select("M4_Item46");
        return FindIn<M4RWoodDoorLock>(player, "M4RWoodDoorLock");
    };
    const auto strike = [](Player& player, const Ref<M4RWoodDoorLock>& door, int seal) {
        const int burnt = door->Burnt();
        player.Tap(fmt::format("M4RWoodDoorLock/Seal{}", seal));
        player.WaitUntil([&] { return door->Burnt() > burnt; }, "the strike", 5s);
        player.Wait(1200ms);
    };
    const auto burnInOrder = [&](Player& player) {
        const Ref<M4RWoodDoorLock> door = openTheDoor(player);
        ReadOnUntil(player, [&] { return door->Burnt() == 0; }, "the seals back", 10s);
        Settle(player);
        EXPECT_EQ(door->m_MyKey, (std::vector<int>{-1, -1, -1, -1, -1}));
        for (const int seal : {2, 0, 4, 1, 3})
            strike(player, door, seal);
        ReadOnUntil(player, [] { return GameDataMgr::IsDo("M4RWoodDoorLock"); }, "the door to open", 10s);
    };
    beforeRoom = [] {
        GameDataMgr::SaveIntArray("M4RWoodDoorLockm_Key", {2, 0, 4, 1, 3});
        GameDataMgr::_ChapterData->AddGoodsItem("M4_Item46");
    };
    PlayIn("M4Rooftop", [&](Player& player) {
        const Ref<M4RWoodDoorLock> door = openTheDoor(player);
        for (const int seal : {0, 1, 2, 3})
            strike(player, door, seal);
        player.Tap("M4RWoodDoorLock/Seal4");
        player.Wait(100ms);
        ASSERT_TRUE(door->IsAnim());
        if (quit)
            return;
        ClosePop(player);
        Settle(player);
        player.Wait(2s);
        burnInOrder(player);
    });
    if (quit) {
        beforeRoom = [] {};
        Resume(burnInOrder);
    }
}

INSTANTIATE_TEST_SUITE_P(Interruptions, AltarStrikeCutShortTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Quit") : std::string("Closing");
                         });

} // namespace
} // namespace lk
