// The rules of chapter 3's puzzles, without their screens.

#include "chapters/late/rules/FireflyRoost.h"
#include "chapters/late/rules/GestureRound.h"
#include "chapters/late/rules/SausageRing.h"
#include "chapters/late/rules/Steelyard.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>
#include <random>

namespace lk {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// A fixed row of draws, for the rules that take chance; it wraps round when it runs out.
struct Draws {
    std::vector<int> row;
    // The position is kept in the struct, so the tests pass std::ref(draws). A copy would start
    // from the same place again, and its draws would not move this one on.
    std::size_t next = 0;
    // A draw is cut down to 0 up to n - 1 by the remainder, so a row may hold numbers larger than
    // some n, but none below 0. An empty row or an n of 0 or less gives 0 without moving on, which
    // also avoids dividing by zero.
    int operator()(int n) { return row.empty() || n <= 0 ? 0 : row[next++ % row.size()] % n; }
};

TEST(SausageRing, EachHookTakesTwoFromItsNeighboursUnlessItIsFullOrOneIsEmpty)
{
    using Outcome = SausageRing::Outcome;
    struct Case {
        std::vector<int> counts;
        int hook;
        Outcome outcome;
        std::vector<int> after;
        // The shared goal differs from each result marked Hung. Only the last case brings its own,
        // equal to what its move leaves, and so expects Solved.
        std::vector<int> goal = {3, 1, 2, 3, 2, 1};
    };
    // A move adds two to its hook and takes one from each neighbour, so 2, 2, 2, 2, 2, 2 at hook 0
    // becomes 4, 1, 2, 2, 2, 1. With room for four, a hook that holds 3 is too full, as it would
    // reach 5. Refused moves must leave the counts untouched.
    const std::vector<Case> cases = {
        {{2, 2, 2, 2, 2, 2}, 0, Outcome::Hung, {4, 1, 2, 2, 2, 1}},
        // The first and the last hook are neighbours.
        {{2, 2, 2, 2, 2, 2}, 5, Outcome::Hung, {1, 2, 2, 2, 1, 4}},
        {{3, 2, 2, 2, 2, 2}, 0, Outcome::TooFull, {3, 2, 2, 2, 2, 2}},
        {{2, 0, 2, 2, 2, 2}, 0, Outcome::NeighbourEmpty, {2, 0, 2, 2, 2, 2}},
        {{2, 2, 2, 2, 2, 0}, 0, Outcome::NeighbourEmpty, {2, 2, 2, 2, 2, 0}},
        {{2, 2, 2, 2, 2, 2}, 6, Outcome::NoSuchHook, {2, 2, 2, 2, 2, 2}},
        {{2, 2, 2, 2, 2, 2}, -1, Outcome::NoSuchHook, {2, 2, 2, 2, 2, 2}},
        {{3, 1, 2, 4, 1, 1}, 4, Outcome::Solved, {3, 1, 2, 3, 3, 0}, {3, 1, 2, 3, 3, 0}},
    };
    for (const Case& c : cases) {
        SausageRing rack{c.counts, c.goal, 4};
        EXPECT_EQ(rack.TryMove(c.hook), c.outcome) << "hook " << c.hook;
        EXPECT_THAT(rack.counts, ElementsAreArray(c.after)) << "hook " << c.hook;
    }
}

TEST(SausageRing, EveryScrambleCanBeBroughtBackAndAGoalThatLeadsOnlyToDeadRacksHasNone)
{
    const std::vector<int> goal{3, 1, 2, 3, 2, 1};
    for (unsigned seed = 0; seed < 30; ++seed) {
        std::mt19937 chance(seed);
        const std::optional<SausageRing> rack =
            SausageRing::Scramble(goal, 4, [&](int n) { return std::uniform_int_distribution(0, n - 1)(chance); });
        // An assertion that ends the test, because the lines below read through the optional.
        ASSERT_TRUE(rack) << "seed " << seed;
        EXPECT_NE(rack->counts, goal);
        // Moves only shift sausages about, so the total stays that of the goal: 3 + 1 + 2 + 3 + 2
        // + 1 = 12.
        EXPECT_EQ(std::accumulate(rack->counts.begin(), rack->counts.end(), 0), 12);
        EXPECT_TRUE(rack->CanReachGoal());
    }

    // From 1, 1, 1, 1 with room for four, hooks 0 and 1 leave 2, 2, 0, 0, where nothing can be hung: a draw that
    // lands there starts again instead of trying for ever.
    SausageRing dead{{1, 1, 1, 1}, {1, 1, 1, 1}, 4};
    // Hook 0 gives 3, 0, 1, 0, and hook 1 then takes one from each side of itself: 2, 2, 0, 0. Now
    // every hook has an empty neighbour.
    dead.TryMove(0);
    dead.TryMove(1);
    EXPECT_THAT(dead.counts, ElementsAre(2, 2, 0, 0));
    for (int hook = 0; hook < 4; ++hook)
        EXPECT_FALSE(dead.CanHang(hook));
    EXPECT_FALSE(dead.CanReachGoal());
    // This row repeats 0, 1 for as long as it is asked, so Scramble has to give up with an empty
    // optional.
    Draws draws{{0, 1}};
    EXPECT_FALSE(SausageRing::Scramble({1, 1, 1, 1}, 4, std::ref(draws)));
}

TEST(FireflyRoost, BlindsCoverUpToTheirNumberAndComeBackWhenTappedAgain)
{
    using Cover = FireflyRoost::Cover;
    FireflyRoost roost = FireflyRoost::Start({0, 0, 0, 1, 0, 0, 0}, 2);
    // The limit of two counts the blinds in place at the time. Crack 2 is refused while 0 and 1
    // are covered, and crack 3 gets the blind that uncovering 1 sets free.
    EXPECT_EQ(roost.TryCover(0), Cover::Covered);
    EXPECT_EQ(roost.TryCover(1), Cover::Covered);
    EXPECT_EQ(roost.TryCover(2), Cover::NoBlindLeft);
    EXPECT_EQ(roost.TryCover(1), Cover::Uncovered);
    EXPECT_EQ(roost.TryCover(3), Cover::Covered);
    // A crack that it never uses keeps its own value once uncovered.
    EXPECT_EQ(roost.TryCover(3), Cover::Uncovered);
    // A covered crack holds 2 and an open one 0. Crack 3 goes from 1 to 2 and back to 1, so its
    // old value has to be remembered while the blind is on.
    EXPECT_THAT(roost.cracks, ElementsAre(2, 0, 0, 1, 0, 0, 0));
    EXPECT_EQ(roost.TryCover(7), Cover::NotACrack);
}

TEST(FireflyRoost, ABlowWithOneOpenCrackSendsItIntoTheJarAndThreeThatFindSomewhereStartOver)
{
    using Blow = FireflyRoost::Blow;
    FireflyRoost roost = FireflyRoost::Start({0, 0, 0, 0, 0, 0, 9});
    Draws draws{{1, 0}};
    // With no blind up, the blow is refused and must not be counted.
    EXPECT_EQ(roost.TryBlow(std::ref(draws)).outcome, Blow::NoBlind);
    EXPECT_EQ(roost.blows, 0);

    roost.TryCover(0);
    // With crack 0 covered, the open ones are 1 to 5. The draw 1 picks the second of them, crack
    // 2, and the draw 0 the first of the others, crack 1.
    const FireflyRoost::Flight first = roost.TryBlow(std::ref(draws));
    EXPECT_EQ(first.outcome, Blow::Landed);
    EXPECT_EQ(first.from, 2);
    EXPECT_EQ(first.to, 1);
    EXPECT_EQ(roost.TryBlow(std::ref(draws)).outcome, Blow::Landed);
    EXPECT_EQ(roost.TryBlow(std::ref(draws)).outcome, Blow::OutOfBlows);
    // Starting over also gives the blows back, or the blow below would be out of turns. Six cracks
    // are open and not seven, since the one holding 9 is not in use.
    roost.StartOver();
    EXPECT_EQ(roost.blinds, 0);
    EXPECT_EQ(roost.OpenCracks(), 6);

    // Five blinds leave only crack 5 open, so the firefly has nowhere to land and the flight has
    // no end crack.
    for (int crack = 0; crack < 5; ++crack)
        roost.TryCover(crack);
    const FireflyRoost::Flight last = roost.TryBlow(std::ref(draws));
    EXPECT_EQ(last.outcome, Blow::FlewOff);
    EXPECT_EQ(last.from, 5);
    EXPECT_FALSE(last.to);

    // Six cracks in use can be covered down to one, as just shown; with all seven in use the roost
    // cannot be won.
    EXPECT_TRUE(FireflyRoost::CanBeWon({0, 0, 0, 0, 0, 0, 1}));
    EXPECT_FALSE(FireflyRoost::CanBeWon({0, 0, 0, 0, 0, 0, 0}));
}

TEST(GestureRound, TheRowIsJudgedOnceWhenItIsCompleteAndFurtherPressesAreRefused)
{
    using Press = GestureRound::Press;
    struct Case {
        std::vector<int> presses;
        std::vector<Press> outcomes;
    };
    // In 2, 3, 0 the second press is already wrong but is only recorded; the verdict waits for the
    // third. Gestures run from 0 to 3, so 4 and -1 are refused and take no place in the row: the 2
    // after them is still its first entry.
    const std::vector<Case> cases = {
        {{2, 0, 3}, {Press::Recorded, Press::Recorded, Press::Right}},
        {{2, 3, 0}, {Press::Recorded, Press::Recorded, Press::Wrong}},
        // Two presses that overlap the last one do not make the row longer, nor judge it again.
        {{2, 0, 3, 3, 1}, {Press::Recorded, Press::Recorded, Press::Right, Press::Refused, Press::Refused}},
        {{4, -1, 2}, {Press::Refused, Press::Refused, Press::Recorded}},
    };
    for (const Case& c : cases) {
        GestureRound round{.shown = {2, 0, 3}, .gestures = 4};
        std::vector<Press> outcomes;
        for (const int gesture : c.presses)
            outcomes.push_back(round.TryPress(gesture));
        EXPECT_EQ(outcomes, c.outcomes);
        EXPECT_LE(round.pressed.size(), round.shown.size());
    }
}

TEST(Steelyard, TheBeamReadsTheNotchAndTenMoreOnTheSecondRope)
{
    using Slide = Steelyard::Slide;
    using Outcome = Steelyard::Outcome;
    Steelyard beam{.notch = 2, .notches = 10, .onSecondRope = true, .inPan = 12};
    EXPECT_TRUE(beam.IsLevel());
    EXPECT_EQ(beam.Tilt(), 0);
    // The reading drops from 12 to 2 against 12 in the pan, so the beam tips one way; with the pan
    // emptied, 2 against 0 tips it the other.
    beam.onSecondRope = false;
    EXPECT_EQ(beam.Tilt(), -Steelyard::kTilt);
    beam.inPan = 0;
    EXPECT_EQ(beam.Tilt(), Steelyard::kTilt);

    struct Case {
        int notch;
        Slide slide;
        Outcome outcome;
        int after;
    };
    const std::vector<Case> cases = {
        {0, Slide::Down, Outcome::AtTheEnd, 0},    {3, Slide::Down, Outcome::Moved, 2},
        {9, Slide::Up, Outcome::AtTheEnd, 9},      {9, Slide::UpAndRound, Outcome::Moved, 0},
        {4, Slide::UpAndRound, Outcome::Moved, 5},
    };
    for (const Case& c : cases) {
        // One beam serves all the cases and only its notch is set anew, so rope and pan keep their
        // last values and must not affect the slide.
        beam.notch = c.notch;
        EXPECT_EQ(beam.TrySlide(c.slide), c.outcome) << c.notch;
        EXPECT_EQ(beam.notch, c.after) << c.notch;
    }
}

} // namespace
} // namespace lk
