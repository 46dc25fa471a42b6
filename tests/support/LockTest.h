#pragma once

#include "puzzle/locks/LockBase.h"
#include "support/RoomTest.h"

#include <set>

namespace lk {

// A row of the test that every lock must pass: a wrong answer does not open it, the bot's solver does, the reward
// comes once, Reset and Skip work in the middle of a move, and it is still solved after a restart.
//
// Any test file can bring rows of its own:
//
//     const LockCase kLocks[] = {{.room = "Cellar", .lock = "ChestLock", .chapter = 1}};
//     INSTANTIATE_TEST_SUITE_P(Cellar, LockTest, testing::ValuesIn(kLocks), NameOfLock);
//
// With LATCHKEY_SHOTS set, each lock is pictured unsolved and solved.
struct LockCase {
    using Move = std::function<void(Player&, const LockBase&)>;

    // For a lock whose trigger i changes entry i of its key.
    static void SpoilOneEntry(Player& player, const LockBase& lock);
    // Taps these triggers in turn.
    static Move TapTriggers(std::vector<int> triggers);

    std::string room;
    // The name of its node.
    std::string lock;
    // Plays something that does not solve the lock, and returns without waiting for it to come to rest.
    // It is played on a fresh lock, and on one that has been reset.
    Move wrongMove = SpoilOneEntry;
    // What the bag holds and what has been done beforehand.
    std::vector<std::string> items = {};
    std::vector<std::string> flags = {};
    // Off for a lock that does not look as at first after a reset, such as one that never stands still.
    bool resetRestoresLook = true;
    // Off for a lock that nothing resets, not even a tap limit, because it has none.
    bool resets = true;
    int chapter = 9;
};

class LockTest : public RoomTest, public testing::WithParamInterface<LockCase> {
protected:
    LockTest();
};

std::string NameOfLock(const testing::TestParamInfo<LockCase>& info);
void PrintTo(const LockCase& row, std::ostream* out);

// A lock of the open room, opened or not.
Ref<LockBase> FindLock(const std::string& name);
// Opens the pop of a lock of the open room, without looking for its hotspot.
Ref<LockBase> OpenLock(Player& player, const std::string& name);

// Opens each lock by tapping its spot in the open room, and pictures it and its rules, named for the lock and the
// language. The pairs are the spot and the lock's name.
void PictureEachLock(Player& player, std::span<const std::pair<std::string, std::string>> spots,
                     std::string_view language);

// A line for each picture and text that can be seen under the node: what it shows, where, and in which colour.
std::multiset<std::string> LookOf(Ref<Node> root);

} // namespace lk
