// The yard and the lobby.

#include "bot/solvers/Solvers.h"
#include "bot/walk/Walk.h"
#include "bot/walk/Walker.h"
#include "data/config/TaskData.h"
#include "data/records/GameDataMgr.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "story/phone/Window_Phone.h"
#include "support/LockTest.h"

namespace lk {
namespace {

using testing::HasSubstr;

// Plays the first chapter's yard and lobby through a bot player and checks what the game has saved
// and shows. The lock table feeds the shared LockTest suite, while the other cases each play one
// situation. Several put flags into the save through beforeRoom, so the room opens as if the
// earlier steps were done. Where a quit matters, the play block stops in the middle of something
// and Resume looks at the state after the restart.
const std::string kYard = "M1_ApartmentExternal";
const std::string kLobby = "M1_ApartmentInterior";

// Serves as the wrong move in the lock table and as a plain tap on the first rod in the ledger
// case.
void TapFirstTrigger(Player& player, const LockBase& lock)
{
    player.Tap(lock.m_Triggers.at(0));
}

// The flags put each lock's room into the state it needs. The bicycle has UseM1_Item2 because
// without it a stroke leaves the latch at 0, as the last case here shows.
const LockCase kLocks[] = {
    {.room = kYard, .lock = "M1RucksackLock", .flags = {"ShowM1AText"}, .chapter = 1},
    {.room = kYard,
     .lock = "M1GateLock",
     .wrongMove = TapFirstTrigger,
     .flags = {"ShowM1AText", "P1_003", "M1RucksackLock", "P1_003_2"},
     .chapter = 1},
    {.room = kLobby, .lock = "M1AAbacusLock", .chapter = 1},
    {.room = kLobby, .lock = "M1PIBikeLock", .wrongMove = TapFirstTrigger, .flags = {"UseM1_Item2"}, .chapter = 1},
    {.room = kLobby, .lock = "M1MailboxLock", .chapter = 1},
};
INSTANTIATE_TEST_SUITE_P(Entrance, LockTest, testing::ValuesIn(kLocks), NameOfLock);

class EntranceTest : public RoomTest {
protected:
    EntranceTest() { chapter = 1; }
};

TEST_F(EntranceTest, QuittingDuringTheFirstWordsDoesNotLoseTheThread)
{
    Play([this](Player& player) {
        StartChapter(player, kYard);
        player.Find("ChatArea");
        // ChatArea is not tapped, so the play ends with the words still unread.
        player.Wait(1s);
    });
    Resume([](Player&) {
        EXPECT_EQ(GameDataMgr::GetPhoneType(), PhoneType::Locked);
        EXPECT_TRUE(GameDataMgr::_PhoneUserData->IsContainsPhoneTitle("P1_003"));
    });
}

TEST_F(EntranceTest, TheGatesCodeIsToldOnlyOnceThePhoneIsCharged)
{
    PlayIn(kYard, [](Player& player) {
        bool told = false;
        // The words may be up only briefly, so the texts are checked after each frame, and told
        // stays true once set.
        player.AfterEachFrame(Unowned(
            [&told] { told |= std::ranges::any_of(Player::Texts(), testing::Matches(HasSubstr("backwards"))); }));
        Walker walker(player);
        WalkOn(walker, 2);
        EXPECT_EQ(GameDataMgr::GetPhoneType(), PhoneType::NoPower);
        EXPECT_FALSE(told);

        // Nor can it be skipped, which would carry a dead phone upstairs.
        walker.Tap("Keypad");
        EXPECT_FALSE(Player::FindReachable("Skip"));

        WalkOn(walker, 2);
        EXPECT_TRUE(told);
        EXPECT_TRUE(GameDataMgr::IsDo("M1GateLock"));
    });
}

TEST_F(EntranceTest, ALostPhoneRecordDoesNotTakeAwayTheThreadThatOpensTheGate)
{
    // Only flags are saved here, with no phone record, so the thread must come back when the room
    // opens.
    beforeRoom = [] {
        for (const char* flag : {"ShowM1AText", "C0_005", "P1_003"})
            GameDataMgr::SaveDo(flag);
    };
    PlayIn(kYard, [](Player&) { EXPECT_TRUE(GameDataMgr::_PhoneUserData->IsContainsPhoneTitle("P1_003")); });
}

TEST_F(EntranceTest, OnceTheGateIsOpenTheTaskIsToGoIn)
{
    beforeRoom = [] {
        for (const char* flag : {"ShowM1AText", "P1_003", "M1RucksackLock", "P1_003_2"})
            GameDataMgr::SaveDo(flag);
    };
    PlayIn(kYard, [](Player& player) {
        EXPECT_EQ(GameDataMgr::TaskData().GetCurentTask(1)->name(), "1_2_1");
        Solvers::Solve(player, OpenLock(player, "M1GateLock"));
        // Solve returns before the opening is over, so the task is read only after a pause.
        player.Wait(3s);
        EXPECT_EQ(GameDataMgr::TaskData().GetCurentTask(1)->name(), "1_2_2");
    });
}

TEST_F(EntranceTest, QuittingWhileALockOpensKeepsItAndItsReward)
{
    PlayIn(kLobby, [](Player& player) {
        Solvers::Solve(player, OpenLock(player, "M1AAbacusLock"));
        // Shows that the quit falls inside the opening. Were the flag already saved, the restart
        // would prove nothing.
        EXPECT_FALSE(GameDataMgr::IsDo("M1AAbacusLock"));
    });
    Resume([](Player&) {
        EXPECT_TRUE(GameDataMgr::IsDo("M1AAbacusLock"));
        // Exactly one: the reward is neither lost nor given twice.
        EXPECT_EQ(CountInBag("M1_Item2"), 1);
    });
}

TEST_F(EntranceTest, TheLedgerCountsEachRodAndAFullRodFallsBack)
{
    PlayIn(kLobby, [](Player& player) {
        const Ref<LockBase> abacus = OpenLock(player, "M1AAbacusLock");
        const auto firstLook = LookOf(abacus);
        // The sixth tap must bring the rod back to where it began.
        for (int tap = 0; tap < 6; ++tap)
            TapFirstTrigger(player, *abacus);
        player.Wait(1s);
        EXPECT_EQ(LookOf(abacus), firstLook);

        ClosePop(player);
        Walker(player).Tap("Book");
        for (int rod = 0; rod < 4; ++rod) {
            // A row holds one Image for each count in that rod's key, so a key of 3 needs three.
            // An extra Image in the row would break the match.
            const Ref<Node> row = player.Find(fmt::format("Ledger/Row{}", rod));
            EXPECT_EQ(row->GetComponentsInChildren<Image>().size(), abacus->m_Key.at(rod));
        }
    });
}

TEST_F(EntranceTest, ASkipInTheMiddleOfAStrokeLeavesTheBicycleStill)
{
    beforeRoom = [] { GameDataMgr::SaveDo("UseM1_Item2"); };
    PlayIn(kLobby, [](Player& player) {
        const Ref<LockBase> bike = OpenLock(player, "M1PIBikeLock");
        bike->Btn_TouchTriggerClick(0);
        player.Wait(100ms);
        bike->Skip();
        for (const char* part : {"Pedal", "Dish", "Wheel"})
            EXPECT_FALSE(tween::IsTweening(player.Find(part))) << part;
        EXPECT_FALSE(bike->IsMoving());
    });
}

TEST_F(EntranceTest, TheLatchNeedsOilAndSteadyPedalling)
{
    PlayIn(kLobby, [](Player& player) {
        const Ref<LockBase> bike = OpenLock(player, "M1PIBikeLock");
        const Ref<Node> latch = player.Find("Latch");
        // The latch's angle falls from 360 as it rises: 350 reads as a lift of 10. The fmod turns
        // the 360 that an angle of 0 gives back into 0.
        const auto lift = [&] { return std::fmod(360 - latch->Angle(), 360); };
        const auto pedal = [&](int strokes, Seconds pause) {
            for (int stroke = 0; stroke < strokes; ++stroke) {
                bike->Btn_TouchTriggerClick(0);
                player.Wait(pause);
            }
        };

        pedal(1, 300ms);
        EXPECT_EQ(lift(), 0);

        GameDataMgr::SaveDo("UseM1_Item2");
        pedal(1, 290ms);
        EXPECT_NEAR(lift(), 3, 0.5);
        // With half a second between strokes the latch drops back each time, so even 30 strokes
        // gain nothing.
        pedal(30, 500ms);
        EXPECT_EQ(lift(), 0);

        // Looking away in the middle of a stroke must not leave it pedalling by itself.
        pedal(20, 200ms);
        EXPECT_NEAR(lift(), 40, 4);
        bike->Btn_Close();
        player.Wait(1s);
        bike->OpenPop();
        player.Wait(10s);
        EXPECT_EQ(lift(), 0);

        // Twenty strokes at this pace gave about 40 degrees, or 2 a stroke, so 46 come to about
        // 92, just past the 90 at which the latch stays up.
        pedal(46, 200ms);
        WaitUntilStill(player, *bike);
        EXPECT_TRUE(bike->IsSolved());
        EXPECT_EQ(lift(), 90);
    });
}

} // namespace
} // namespace lk
