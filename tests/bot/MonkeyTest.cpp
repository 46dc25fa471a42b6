/*
 * Drives live rooms and the menu with a seeded monkey, which DwellOn points at one panel or button
 * before Play lets it act for a given count. One test expects it to report a dead end by throwing
 * Stuck, another that it never wipes the saves. The last runs it through nine rooms, after which a
 * walker must still be able to put everything away.
 */
#include "bot/monkey/Monkey.h"
#include "data/records/GameDataMgr.h"
#include "puzzle/rooms/PanelBase.h"
#include "puzzle/rooms/PanelMgr.h"
#include "support/RoomTest.h"

namespace lk {
namespace {

class MonkeyTest : public RoomTest {};

TEST_F(MonkeyTest, NoticesABlockerThatNothingWillLift)
{
    PlayIn("M9Hall", [](Player& player) {
        GameBase::SetCanTouch(false);
        Monkey monkey(player, 1);
        monkey.DwellOn(PanelMgr::openedPanelBase);
        EXPECT_THROW(monkey.Play(200), Stuck);
    });
}

TEST_F(MonkeyTest, NeverConfirmsDeletingSaves)
{
    Play([](Player& player) {
        const Ref<Node> confirm = player.Find("Confirm");
        GameDataMgr::SetNowMission(1);
        player.Tap(confirm);
        Monkey monkey(player, 1);
        player.Tap("DeleteSaves");
        for (int round = 0; round < 10; ++round) {
            player.Tap("DeleteAll");
            monkey.DwellOn(player.Find("DialogYes"));
            // One step at a time, so that play stops once the dialog is gone and the mission is
            // checked after each round.
            while (Player::FindReachable("DialogYes"))
                monkey.Play(1);
            ASSERT_EQ(GameDataMgr::NowMission(), 1);
            if (!Player::FindReachable("DeleteAll"))
                player.Tap("DeleteSaves");
        }
    });
}

// Between them these rooms hold every kind of operation that the chapters can use.
class MonkeyRoomTest : public RoomTest, public testing::WithParamInterface<std::string> {};

TEST_P(MonkeyRoomTest, TakesWhateverInputComes)
{
    // The flag is 0 unless given, so a plain run uses seed 1, for the options and the monkey
    // alike.
    options.seed = GTEST_FLAG_GET(random_seed) + 1;
    PlayIn(GetParam(), [this](Player& player) {
        Monkey monkey(player, *options.seed);
        monkey.DwellOn(PanelMgr::openedPanelBase);
        monkey.Play(150);
        Walker(player).PutEverythingAway();
    });
}

INSTANTIATE_TEST_SUITE_P(TestChapter, MonkeyRoomTest,
                         testing::Values("M9Hall", "M9Study", "M9Shed", "M9Corridor", "M9Workshop", "M9Gallery",
                                         "M9Widgets", "M9Attic", "M9Lesson"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace lk
