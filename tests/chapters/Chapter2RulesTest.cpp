// The rules of chapter 2's own puzzles, apart from their screens.

#include "chapters/early/rules/DoorTiles.h"
#include "chapters/early/rules/HeadSteps.h"
#include "chapters/early/rules/TwoColourGrid.h"
#include "chapters/early/rules/ZodiacWheels.h"
#include "engine/base/Random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace lk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A full board that keeps every rule.
const std::vector<int> kSolved{1, 2, 1, 2, 1, 2, 2, 1, 2, 2, 1, 1, 1, 2, 1, 1, 2, 2,
                               1, 1, 2, 2, 1, 2, 2, 1, 2, 1, 2, 1, 2, 2, 1, 1, 2, 1};

TEST(TwoColourGridTest, GivenCellsStayAndOthersCycleThroughBothColours)
{
    // From takes every cell that is not 0 as given, so cell 0 is fixed here and the other 35 are
    // free.
    std::vector<int> start(36, 0);
    start[0] = 2;
    TwoColourGrid grid = TwoColourGrid::From(start);
    EXPECT_EQ(grid.TryMove(0), Outcome::Refused);
    EXPECT_EQ(grid.cells[0], 2);
    for (int expected : {1, 2, 0}) {
        EXPECT_EQ(grid.TryMove(1), Outcome::Moved);
        EXPECT_EQ(grid.cells[1], expected);
    }
    // The cells run from 0 to 35, so 36 is the first index off the board.
    EXPECT_EQ(grid.TryMove(36), Outcome::Refused);
}

// Rows of three of each with no three alike, in which rows 0 and 1, 1 and 3, and 2 and 5 are twins.
const std::vector<int> kTwins{1, 1, 2, 1, 2, 2, 1, 1, 2, 1, 2, 2, 2, 2, 1, 2, 1, 1,
                              1, 1, 2, 1, 2, 2, 2, 1, 2, 1, 1, 2, 2, 2, 1, 2, 1, 1};
// Only column 1 holds three alike.
const std::vector<int> kColumnOfThree{1, 2, 1, 2, 1, 2, 2, 1, 2, 1, 1, 2, 2, 1, 1, 2, 1, 2,
                                      1, 2, 1, 1, 2, 2, 2, 2, 1, 2, 1, 1, 2, 2, 1, 2, 1, 1};

TEST(TwoColourGridTest, OnlyTheFirstBrokenRuleIsShown)
{
    // Takes the cells by value, so the shared boards stay as they are for the other cases.
    const auto with = [](std::vector<int> cells, std::initializer_list<std::pair<int, int>> changes) {
        for (const auto& [cell, value] : changes)
            cells[cell] = value;
        return cells;
    };
    const struct {
        const char* what;
        std::vector<int> cells;
        std::vector<int> lines;
    } cases[]{
        {"solved", kSolved, {}},
        {"three in a row, and uneven columns", with(kSolved, {{0, 2}, {1, 2}, {2, 2}}), {0}},
        {"three in a column", kColumnOfThree, {7}},
        {"twin rows", kTwins, {0, 1}},
        {"twins count only when the first is full", with(kTwins, {{5, 0}, {11, 0}}), {2, 5}},
    };
    for (const auto& [what, cells, lines] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(TwoColourGrid::From(cells).OffendingLines(), lines);
    }
    // A board that keeps the rules opens, whichever of the stored answers it is not.
    EXPECT_TRUE(TwoColourGrid::From(kSolved).IsSolved());
    // A single empty cell, here the last, is enough to keep the board shut.
    EXPECT_FALSE(TwoColourGrid::From(with(kSolved, {{35, 0}})).IsSolved());
}

TEST(TwoColourGridTest, GivenCellsAreNeverOutlined)
{
    // Row 0 becomes 2 2 1 2 1 2: no three alike, but four of one colour against two.
    std::vector<int> cells = kSolved;
    cells[0] = 2;
    TwoColourGrid grid = TwoColourGrid::From(cells);
    // From has marked the whole full board as given, which would leave no cell to outline. With
    // cell 1 alone given, row 0 is outlined except for that cell.
    grid.given.assign(36, false);
    grid.given[1] = true;
    EXPECT_THAT(grid.OffendingCells(), ElementsAre(0, 2, 3, 4, 5));
}

TEST(ZodiacWheelsTest, TheKeyIsTheFriendsOfTheSignAndOfTheOneAcrossAndEachPairOpensEitherWay)
{
    const std::vector<std::vector<int>> groups{{0, 4, 8}, {1, 5, 9}, {2, 6, 10}, {3, 7, 11}};
    // Sign 7 is in the group 3, 7, 11, which leaves 3 and 11. The sign across is 7 + 6 = 13, past
    // twelve, so 1, whose group leaves 5 and 9.
    EXPECT_EQ(ZodiacWheels::KeyFor(7, groups), (std::vector<int>{3, 11, 5, 9}));
    EXPECT_EQ(ZodiacWheels::KeyFor(0, groups), (std::vector<int>{4, 8, 2, 10}));
    // Swapping within a pair still opens. The third case has the right four signs but splits the
    // pairs, and the fourth has 5 twice in place of 5 and 9.
    const struct {
        std::vector<int> wheels;
        bool opens;
    } cases[]{{{3, 11, 5, 9}, true}, {{11, 3, 9, 5}, true}, {{3, 5, 11, 9}, false}, {{3, 11, 5, 5}, false}};
    for (const auto& [wheels, opens] : cases) {
        const ZodiacWheels box{.key = ZodiacWheels::KeyFor(7, groups), .wheels = wheels};
        EXPECT_EQ(box.IsSolved(), opens) << testing::PrintToString(wheels);
    }
    // A wheel goes from 11 back to 0. The wheels then equal the key, yet the turn still reports
    // Moved.
    ZodiacWheels box{.key = {0, 0, 0, 0}, .wheels = {11, 0, 0, 0}};
    EXPECT_EQ(box.TryMove(0), Outcome::Moved);
    EXPECT_EQ(box.wheels[0], 0);
}

TEST(HeadStepsTest, ReboundingDollsGoUpAndDownAndAResetSendsThemUpAgain)
{
    // With three steps a doll stands at 0, 1 or 2 and turns round at either end, so its next step
    // depends on a direction kept between taps as well as on where it is.
    HeadSteps dolls{.steps = {0}, .count = 3};
    std::vector<int> seen;
    for (int tap = 0; tap < 6; ++tap) {
        dolls.TryMove(0);
        seen.push_back(dolls.steps[0]);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 1, 0, 1, 2}));

    // On its way down when reset: it starts up again and never goes below the bottom.
    dolls.TryMove(0);
    // The seventh tap took the doll from 2 to 1, so the direction is down here. Reset has to
    // forget that as well as put the step back.
    dolls.Reset({0});
    seen.clear();
    for (int tap = 0; tap < 3; ++tap) {
        dolls.TryMove(0);
        seen.push_back(dolls.steps[0]);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 1}));

    // Without rebound the top step leads straight back to 0.
    HeadSteps wrapping{.steps = {2}, .count = 3, .rebound = false};
    wrapping.TryMove(0);
    EXPECT_EQ(wrapping.steps[0], 0);
}

// Nine tiles in three rows, with four overlapping two-by-two groups that the frame can choose. The
// middle tile, 4, is in all four and starts upside down, so the two kinds of turn have different
// starts. The goals are left for each test to set.
DoorTiles Panel()
{
    DoorTiles tiles{.groups = {{0, 1, 3, 4}, {1, 2, 4, 5}, {3, 4, 6, 7}, {4, 5, 7, 8}}};
    tiles.mirrored = tiles.mirroredStart = std::vector<int>(9, 0);
    tiles.upsideDown = tiles.upsideDownStart = {0, 0, 0, 0, 1, 0, 0, 0, 0};
    return tiles;
}

TEST(DoorTilesTest, TheFrameStaysInItsTwoByTwoAndFlipsUndoThemselves)
{
    using Arrow = DoorTiles::Arrow;
    // The groups are numbered 0 and 1 above 2 and 3, so a sideways arrow changes the choice by 1
    // and an upright one by 2. An arrow that would leave the square is refused and the choice
    // stays.
    const struct {
        int from;
        Arrow arrow;
        int to;
    } cases[]{{0, Arrow::Right, 1}, {1, Arrow::Right, 1}, {0, Arrow::Up, 0},   {1, Arrow::Down, 3},
              {3, Arrow::Left, 2},  {2, Arrow::Up, 0},    {3, Arrow::Down, 3}, {2, Arrow::Left, 2}};
    for (const auto& [from, arrow, to] : cases) {
        DoorTiles tiles = Panel();
        tiles.chosen = from;
        EXPECT_EQ(tiles.TryMove(arrow), from == to ? Outcome::Refused : Outcome::Moved);
        EXPECT_EQ(tiles.chosen, to);
    }

    DoorTiles tiles = Panel();
    // A goal with all nine mirrored is out of reach of one flip of four tiles, so the panel does
    // not open and refuse the second flip.
    tiles.mirroredGoal = std::vector<int>(9, 1);
    tiles.upsideDownGoal = tiles.upsideDown;
    tiles.chosen = 3;
    tiles.Flip(DoorTiles::Axis::LeftRight);
    tiles.Flip(DoorTiles::Axis::LeftRight);
    EXPECT_EQ(tiles.mirrored, tiles.mirroredStart);
    tiles.Flip(DoorTiles::Axis::UpsideDown);
    tiles.Reset();
    EXPECT_EQ(tiles.mirrored, tiles.mirroredStart);
    EXPECT_EQ(tiles.upsideDown, tiles.upsideDownStart) << "each turn returns to its own start";
}

TEST(DoorTilesTest, ADrawnGoalTurnsATileEachWayAndOnlyBothTogetherOpen)
{
    // A fixed seed gives the same twenty goals on each run.
    Random::Seed(7);
    for (int draw = 0; draw < 20; ++draw) {
        DoorTiles tiles = Panel();
        DoorTiles::DrawGoal(tiles);
        EXPECT_THAT(tiles.mirroredGoal, testing::Contains(1));
        EXPECT_THAT(tiles.upsideDownGoal, testing::Contains(1));
    }
    DoorTiles tiles = Panel();
    // This goal is group 0 mirrored, one flip away from the start. Tile 0 must also be upside
    // down, so the first flip matches one half only.
    tiles.mirroredGoal = {1, 1, 0, 1, 1, 0, 0, 0, 0};
    tiles.upsideDownGoal = tiles.upsideDown;
    tiles.upsideDownGoal[0] = 1;
    EXPECT_EQ(tiles.Flip(DoorTiles::Axis::LeftRight), Outcome::Moved) << "the upside-down turns still differ";
    tiles.upsideDown[0] = 1;
    // Puts the mirroring back so that the same flip can be the one that completes both halves.
    tiles.mirrored = std::vector<int>(9, 0);
    EXPECT_EQ(tiles.Flip(DoorTiles::Axis::LeftRight), Outcome::Entered);
    EXPECT_EQ(tiles.Flip(DoorTiles::Axis::LeftRight), Outcome::Refused) << "nothing moves once it is open";
}

} // namespace
} // namespace lk
