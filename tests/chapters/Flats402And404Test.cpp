#include "bot/walk/Walker.h"
#include "chapters/early/flat404/M1_404Bedroom.h"
#include "data/records/GameDataMgr.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "scene/pops/PopMgr.h"
#include "story/bag/Bag.h"
#include "story/phone/Window_Phone.h"
#include "support/LockTest.h"

namespace lk {
namespace {

using testing::Contains;
using testing::HasSubstr;

const std::string kGrannys = "M1_402LivingRoom";
const std::string kLivingRoom = "M1_404LivingRoom";
const std::string kDiningRoom = "M1_404DiningRoom";
const std::string kBedroom = "M1_404Bedroom";

const LockCase kLocks[] = {
    {.room = kGrannys, .lock = "M1WaterPipeLock", .wrongMove = LockCase::TapTriggers({1, 1, 5}), .chapter = 1},
    {.room = kLivingRoom, .lock = "M1404LRInsoleLock", .wrongMove = LockCase::TapTriggers({2}), .chapter = 1},
    // A reset leaves the channel as it is.
    {.room = kLivingRoom,
     .lock = "M1404LRTV",
     .wrongMove = LockCase::TapTriggers({0}),
     .flags = {"UseM1_Item11"},
     .resetRestoresLook = false,
     .chapter = 1},
    {.room = kBedroom, .lock = "M1404BPassWordBoxLock", .wrongMove = LockCase::TapTriggers({4, 3}), .chapter = 1},
};
INSTANTIATE_TEST_SUITE_P(Flats402And404, LockTest, testing::ValuesIn(kLocks), NameOfLock);

class Flats402And404Test : public RoomTest {
protected:
    Flats402And404Test() { chapter = 1; }

    // With the television's answer drawn, and the third flower the one to cut.
    void PlayBedroom(std::vector<std::string> flags, const std::function<void(Player&)>& script)
    {
        beforeRoom = [flags] {
            GameDataMgr::SaveIntArray("M1404LRTVm_Key", LockBase::Key{2, 0, 1});
            GameDataMgr::SetPhoneType(PhoneType::ChatList);
            for (const std::string& flag : flags)
                GameDataMgr::SaveDo(flag);
        };
        PlayIn(kBedroom, script);
        beforeRoom = [] {};
    }
};

void Give(Walker& walker, const std::vector<std::string>& items)
{
    Bag::Instance->GetItems(items, false);
    walker.player.Wait(2s);
    walker.Settle();
}

bool IsSaid(const std::string& words)
{
    return testing::Value(Player::Texts(), Contains(HasSubstr(words)));
}

void WaitForWords(Player& player, const std::string& words)
{
    player.WaitUntil([&] { return IsSaid(words); }, words);
}

bool Says(Player& player, const std::string& words)
{
    player.Wait(0.5s);
    return testing::Value(Player::Texts(), Contains(HasSubstr(words)));
}

std::string TopPop()
{
    return PopMgr::IsHavePop() ? PopMgr::GetLasePopBase()->Name() : "";
}

TEST_F(Flats402And404Test, AResetInTheMiddleOfATurnLeavesTheChannelDialAtRest)
{
    beforeRoom = [] { GameDataMgr::SaveDo("UseM1_Item11"); };
    PlayIn(kLivingRoom, [](Player& player) {
        Walker(player).Tap("Television");
        const auto tv = FindIn<LockBase>(player, "M1404LRTV");
        const Ref<Node> dial = tv->GetNode().Find("Dial");
        player.Tap("Knob0");
        tv->Reset();
        EXPECT_FALSE(tween::IsTweening(dial));
        EXPECT_NEAR(std::remainder(dial->Angle(), 90.0f), 0, 0.01);
    });
}

TEST_F(Flats402And404Test, TwoPipesThatStopTogetherGiveOneKey)
{
    PlayIn(kGrannys, [](Player& player) {
        const Ref<LockBase> pipes = OpenLock(player, "M1WaterPipeLock");
        Settle(player);
        // All but the last turn of the first two. The straight pipe 2 ends half a turn from its answer, and the
        // wheel, which does not count, is turned away from its own.
        LockCase::TapTriggers({1, 2, 3, 3, 4, 4, 5, 5, 6, 7, 7, 7, 8, 8, 9, 10, 10, 11})(player, *pipes);
        player.Wait(1s);
        ASSERT_FALSE(pipes->IsSolved());
        LockCase::TapTriggers({0, 1})(player, *pipes);
        player.Wait(1s);
        Settle(player);
        EXPECT_EQ(CountInBag("M1_Item10"), 1);
    });
}

TEST_F(Flats402And404Test, EachKnobChangesTheChannelUntilTheRoomIsEnteredAgain)
{
    beforeRoom = [] { GameDataMgr::SaveDo("UseM1_Item11"); };
    PlayIn(kLivingRoom, [](Player& player) {
        Walker walker(player);
        walker.Tap("Television");
        for (int turns = 0; turns < 3; ++turns) {
            EXPECT_TRUE(Player::FindAll("Girl").empty());
            walker.Tap("Knob0");
        }
        EXPECT_FALSE(Player::FindAll("Girl").empty());
        EXPECT_FALSE(Player::FindAll("Screen3").empty());
        player.Tap("Channel3");
        EXPECT_TRUE(Says(player, "not going to turn round"));

        EnterRoom(player, kLivingRoom);
        EXPECT_FALSE(Player::FindAll("Screen0").empty());
        EXPECT_TRUE(Player::FindAll("Screen3").empty());
    });
}

TEST_F(Flats402And404Test, TheAltarRemembersWhichCandleStandsWhereAndSaysWhatItLacks)
{
    PlayIn(kDiningRoom, [](Player& player) {
        Walker walker(player);
        Give(walker, {"M1_Item14", "M1_Item116", "M1_Item7"});
        walker.Tap("Altar");
        walker.Tap("Holder1");
        EXPECT_TRUE(Says(player, "holder is empty"));
        walker.Use("M1_Item14", "Holder1");
        player.Wait(5s);
        walker.Use("M1_Item116", "Holder1");
        EXPECT_TRUE(Says(player, "has its candle"));
        player.Wait(5s);
        walker.Use("M1_Item7", "Holder1");
        EXPECT_TRUE(Says(player, "both candles"));
    });
    Resume([](Player& player) {
        Walker walker(player);
        walker.Tap("Altar");
        EXPECT_TRUE(Player::FindAll("Candle0").empty());
        EXPECT_EQ(FindIn<Image>(player, "Candle1")->GetSprite()->name, "red_taper");
        walker.Use("M1_Item116", "Holder0");
        walker.Use("M1_Item7", "Wick1");
        EXPECT_EQ(CountInBag("M1_Item13"), 1);
        EXPECT_EQ(CountInBag("M1_Item14") + CountInBag("M1_Item116") + CountInBag("M1_Item7"), 0);
    });
}

TEST_F(Flats402And404Test, EveryWrongFlowerEndsAtTheMirrorWithTheScissorsKept)
{
    PlayBedroom({"TouchM1_Item20", M1_404Bedroom::kThrownBack, "M1404LRTV"}, [](Player& player) {
        Walker walker(player);
        Give(walker, {"M1_Item12"});
        // The second time, the words at the mirror have been read already.
        for (int tries = 0; tries < 2; ++tries) {
            walker.Tap("Flowers");
            walker.Use("M1_Item12", "WrongStem0");
            EXPECT_EQ(TopPop(), "MirrorPop");
            walker.ClosePop();
        }
        walker.Tap("Flowers");
        EXPECT_EQ(player.Find("Wilting/Bloom0")->LocalScale().x, 1);
        walker.Use("M1_Item12", "RightStem2");
        EXPECT_EQ(CountInBag("M1_Item56"), 1);
    });
}

TEST_F(Flats402And404Test, TheLatchkeyLeadsBackToTheMirrorAndTheGuideToTheScan)
{
    PlayBedroom({"M1404BPassWordBoxLock"}, [](Player& player) {
        Walker walker(player);
        walker.Tap("Box");
        walker.Tap("Latchkey");
        walker.WaitUntil([] { return Walker::IsDone("M1SawGirl"); }, "the scan");
        walker.Tap("TornCorner");
        EXPECT_EQ(CountInBag("M1_Item57"), 1);
    });
}

// Her words and the way out come after the key is saved, so a quit in the dark or in the middle of her words leaves
// the rest of the scene to be played.
TEST_F(Flats402And404Test, QuittingInTheBlackoutLosesNothing)
{
    const std::function<bool()> moments[] = {
        [] { return !Player::FindAll("Blackout").empty(); },
        [] { return IsSaid("You took the key"); },
    };
    for (const std::function<bool()>& moment : moments) {
        PlayBedroom({"M1404BPassWordBoxLock"}, [&](Player& player) {
            Walker(player).Tap("Box");
            player.Tap("Latchkey");
            WaitForWords(player, "Her latchkey");
            while (IsSaid("Her latchkey"))
                player.Tap("ChatArea");
            player.WaitUntil(moment, "the moment to quit");
        });
        // The scene goes on at the start, before the room takes touches: her words, read through on the way, then
        // the passage, which throws her back to the mirror.
        Resume([](Player& player) {
            EXPECT_TRUE(Walker::IsDone(M1_404Bedroom::kThrownBack));
            EXPECT_TRUE(Walker::IsDone("C1_074"));
            EXPECT_EQ(GameDataMgr::GetString("owedchat"), "");
            Snapshot(player, "owed-scene-at-the-mirror");
            Walker walker(player);
            walker.WaitUntil([] { return Walker::IsDone("M1SawGirl"); }, "the scan");
            EXPECT_EQ(CountInBag("M1_Item20"), 1);
            walker.Tap("TornCorner");
            EXPECT_EQ(CountInBag("M1_Item57"), 1);
        });
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path()))
            std::filesystem::remove_all(entry);
    }
}

// A process that ends in her words over the key leaves the taking owed, to be finished as the room opens: the blackout
// that it leads to and the room's own resuming of the way out make one way out, and one throw back to the mirror.
TEST_F(Flats402And404Test, AKeyTakingCutShortByTheEndOfTheProcessGoesOutsideOnce)
{
    PlayBedroom({"M1404BPassWordBoxLock", "owedcompletion_TouchM1_Item20"}, [](Player& player) {
        Walker walker(player);
        walker.WaitUntil([] { return Walker::IsDone("M1SawGirl"); }, "the scan");
        EXPECT_TRUE(Walker::IsDone(M1_404Bedroom::kThrownBack));
        EXPECT_EQ(CountInBag("M1_Item20"), 1);
        walker.Tap("TornCorner");
        EXPECT_EQ(CountInBag("M1_Item57"), 1);
    });
}

// The photograph is mended once the result is taken, and a result left untaken is offered again.
TEST_F(Flats402And404Test, AMendedPhotographLeftUntakenIsOfferedAgain)
{
    PlayBedroom({"TouchM1_Item20", "GetM1_Item57"}, [](Player& player) {
        Walker walker(player);
        Give(walker, {"M1_Item56", "M1_Item57"});
        walker.TapItem("M1_Item56");
        walker.TapItem("M1_Item57");
        player.Tap("Combine");
        player.Find("TakeResult");
    });
    Resume([](Player& player) {
        player.Find("TakeResult");
        player.Wait(1s);
        Snapshot(player, "owed-merge-result");
        player.Tap("TakeResult");
        WaitForWords(player, "I was the one who tore it");
        Walker(player).Settle();
        EXPECT_EQ(CountInBag("M1_Item58"), 1);
        EXPECT_EQ(CountInBag("M1_Item56") + CountInBag("M1_Item57"), 0);
        EXPECT_TRUE(Walker::IsDone("compound_M1_Item58"));
    });
    Resume([](Player& player) {
        player.Wait(3s);
        EXPECT_TRUE(Player::FindAll("TakeResult").empty());
        EXPECT_EQ(CountInBag("M1_Item58"), 1);
    });
}

TEST_F(Flats402And404Test, ADeadPhoneEndsTheGuideAndCanStillBeCharged)
{
    PlayBedroom({"M1404BPassWordBoxLock"}, [](Player& player) {
        Walker walker(player);
        GameDataMgr::SetPhoneType(PhoneType::NoPower);
        Give(walker, {"M1_Item0"});
        walker.Tap("Box");
        walker.Tap("Latchkey");
        walker.WaitUntil([] { return bool(Player::FindReachable("FlatScreen")); }, "the dead phone");
        walker.Use("M1_Item0", "FlatScreen");
        walker.Tap("Scan");
        walker.Tap("TornCorner");
        EXPECT_EQ(CountInBag("M1_Item57"), 1);
    });
}

} // namespace
} // namespace lk
