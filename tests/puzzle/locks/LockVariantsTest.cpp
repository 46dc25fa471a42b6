// Options of the ready-made locks that their plain forms leave off.

#include "bot/solvers/Solvers.h"
#include "data/records/GameDataMgr.h"
#include "support/LockTest.h"

namespace lk {
namespace {

using LockVariantsTest = RoomTest;

const std::string kRoom = "M9Variants";

struct Mirrored {
    std::string lock;
    // Some families have a look of their own for a lock that was solved on an earlier visit.
    bool looksTheSameLater = true;
};

// The look, and the extent that a turn about a flat axis changes.
auto CopiesOf(Player& player, const Mirrored& row)
{
    const Ref<Node> copies = player.Find(row.lock + "Copies");
    std::vector<long> extents;
    // Rounding to a two-hundredth of a unit lets the extents be compared with == without float
    // noise: a length of 1.234 gives 246.8 and is stored as 247.
    for (const Ref<Node>& copy : copies->Children())
        extents.push_back(std::lround(glm::length(copy->WorldBounds().Size()) * 200));
    return std::pair(LookOf(copies), extents);
}

TEST_F(LockVariantsTest, TheRoomMirrorsALockAsItIsPlayedAndOnALaterVisit)
{
    const std::vector<Mirrored> rows{{"Numbers"},      {"Letters"}, {"Typed"},   {"Seals"},
                                     {"Bands"},        {"Dials"},   {"Windows"}, {"Colours", false},
                                     {"Studs", false}, {"Tilting"}, {"Swivel"},  {"Digits", false}};
    PlayIn(kRoom, [&](Player& player) {
        player.Wait(2s);
        Snapshot(player, "copies_1_unsolved");
        // The call inside decltype is never run; it only names the pair type that CopiesOf
        // returns.
        std::map<std::string, decltype(CopiesOf(player, {}))> solved;
        for (const Mirrored& row : rows) {
            const auto unsolved = CopiesOf(player, row);
            const Ref<LockBase> lock = OpenLock(player, row.lock);
            Solvers::Solve(player, lock);
            Snapshot(player, "variant_" + row.lock);
            player.WaitUntil([&] { return lock->IsComplete(); }, row.lock + " to open");
            Settle(player);
            solved[row.lock] = CopiesOf(player, row);
            // A copy that ignored the solving would pass the later comparison too, so the change
            // is checked here first.
            EXPECT_NE(solved[row.lock], unsolved) << row.lock;
        }
        Snapshot(player, "copies_2_solved");

        EnterRoom(player, kRoom);
        player.Wait(2s);
        Snapshot(player, "copies_3_later");
        // The flag is compared with the outcome itself, so Colours, Studs and Digits have to look
        // different on the later visit; looking the same fails them.
        for (const Mirrored& row : rows)
            EXPECT_EQ(CopiesOf(player, row) == solved[row.lock], row.looksTheSameLater) << row.lock;
    });
}

TEST_F(LockVariantsTest, ADialAboutAFlatAxisTurnsOnPastItsEdge)
{
    PlayIn(kRoom, [](Player& player) {
        OpenLock(player, "Tilting");
        const Ref<Node> knob = player.Find("Dial0/Knob");
        // How far the knob's own up direction rises in the world. Dividing by the upright value
        // cancels the scale and leaves the cosine of the turn: 0.71 after one tap, 0 after two,
        // -0.71 after three and 1 again after eight.
        const auto top = [knob] { return knob->LocalToWorld({0, 1}).y - knob->WorldPosition().y; };
        const float upright = top();
        for (int step = 1; step <= 8; ++step) {
            player.Tap("Dial0");
            player.Wait(200ms);
            EXPECT_NEAR(top() / upright, std::cos(glm::radians(45.f * step)), 0.01) << step;
        }
    });
}

TEST_F(LockVariantsTest, ALockThatWaitsForAnOperationCannotBeSkippedBeforeIt)
{
    PlayIn(kRoom, [](Player& player) {
        const Ref<LockBase> lock = OpenLock(player, "Latched");
        player.Tap("Groove0");
        // The tap on the groove must leave the key where it was, as the operation has not been
        // done yet.
        EXPECT_EQ(lock->m_MyKey.at(0), 0);
        EXPECT_FALSE(Player::FindReachable("Window_Main/Skip"));
        GameDataMgr::SaveDo("Oiled");
        PressSkip(player);
        player.WaitUntil([&] { return lock->IsComplete(); }, "the lock to open");
    });
}

TEST_F(LockVariantsTest, ASwingingBoltComesBackNotchByNotch)
{
    PlayIn(kRoom, [](Player& player) {
        const Ref<LockBase> lock = OpenLock(player, "SwingingBolts");
        for (const float x : {0.f, 180.f, 0.f, -180.f, 0.f}) {
            player.Tap("Groove0");
            // The position is compared exactly below, so the bolt must have come to rest before it
            // is read.
            player.Wait(400ms);
            EXPECT_EQ(player.Find("Groove0/Bolt")->AnchoredPosition().x, x);
        }
        // The solver starts from wherever the five taps left the bolt, not from a fresh lock.
        Solvers::Solve(player, lock);
        player.WaitUntil([&] { return lock->IsComplete(); }, "the lock to open");
    });
}

} // namespace
} // namespace lk
