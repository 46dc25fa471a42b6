/*
 * Runs a minimal bench to check the form of its output, then counts the frames that allocate or
 * change while the player stands still.
 */
#include "bot/bench/Bench.h"

#include "bot/bench/Allocations.h"
#include "bot/bench/FrameMeter.h"
#include "bot/walk/Walk.h"
#include "bot/walk/Walker.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace lk {
namespace {

using BenchTest = GameTest;

TEST_F(BenchTest, PrintsItsFiguresByNameValueAndUnit)
{
    testing::internal::CaptureStdout();
    EXPECT_NO_THROW(RunBench(options, {.runs = 1, .steps = 1, .only = "frames"}));
    const std::string printed = testing::internal::GetCapturedStdout();
    // The whole output must match, so one stray line fails the test.
    EXPECT_THAT(printed, testing::MatchesRegex("([a-z_]+ [0-9.e+]+ [a-z/]+\n)+"));
    EXPECT_THAT(printed, testing::HasSubstr("room_entry_stall"));
}

TEST_F(BenchTest, AStillRoomAllocatesNothingAndIsNotDrawnAgain)
{
    Play([](Player& player) {
        const std::int64_t atStart = AllocationCount();
        Walker walker(player);
        Walk(walker, 1);
        // Shows that the counter does count, without which a quiet room would prove nothing.
        EXPECT_GT(AllocationCount(), atStart);
        player.Wait(5s);

        int busyFrames = 0;
        const FrameMeter meter(player, [&](const FrameMeter::Cost& cost, const DrawList&) {
            busyFrames += cost.changed || cost.allocations > 0;
        });
        player.Step();
        // Drops whatever the first metered frame cost.
        busyFrames = 0;
        // Shorter than the save interval, so at most one save falls within it.
        player.Wait(4s);
        // The play time is saved every five seconds.
        EXPECT_LE(busyFrames, 1);
    });
}

} // namespace
} // namespace lk
