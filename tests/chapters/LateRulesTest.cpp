// The rules of chapter 4's puzzles, without a screen.

#include "chapters/late/KnotSwing.h"
#include "chapters/late/LanternColours.h"
#include "chapters/late/RopeTangle.h"
#include "chapters/late/StaircaseClimb.h"
#include "chapters/late/TalismanWords.h"
#include "chapters/late/WashingLine.h"

#include <gmock/gmock.h>

#include <random>

namespace lk {
namespace {

using testing::ElementsAre;
using Outcome = StaircaseClimb::Outcome;

// Gives a repeatable draw from min up to but not including max, so (0, 3) yields 0, 1 or 2, and
// max must be greater than min. The engine sits behind a shared pointer, so copies of the function
// go on with one sequence instead of each starting again, and the lambda can advance it without
// being mutable.
StaircaseClimb::Draw Seeded(unsigned seed)
{
    return [engine = std::make_shared<std::mt19937>(seed)](int min, int max) {
        return std::uniform_int_distribution<int>(min, max - 1)(*engine);
    };
}

// Each of the 14 words from 0 to 13 stands here once, so a word found on the stairs belongs to one
// place in the answer.
const std::vector<int> kAnswer = {3, 11, 0, 7, 12, 5, 9, 1, 13, 2, 4, 8, 6, 10};

// Over many seeds: the stairs are long enough, each answer word ends a block of one to three steps, and no filler
// repeats a word put down within the five steps before it.
TEST(StaircaseClimb, TheStepsLeadToEveryAnswerWordInTurn)
{
    for (unsigned seed = 0; seed < 200; ++seed) {
        const std::vector<int> steps = StaircaseClimb::BuildSteps(kAnswer, 14, Seeded(seed));
        // Fourteen blocks of at most three steps allow no more than 42 steps.
        ASSERT_GE(steps.size(), 38u);
        ASSERT_LE(steps.size(), 42u);

        std::vector<bool> isFiller(steps.size(), true);
        std::size_t at = 0;
        for (const int word : kAnswer) {
            // The next answer word may lie at most three steps on. The limit is held to the end of
            // the stairs, so the search near the top does not run past it.
            const auto limit = steps.begin() + std::min(at + 3, steps.size());
            const auto end = std::find(steps.begin() + at, limit, word);
            ASSERT_NE(end, limit) << "seed " << seed;
            at = end - steps.begin();
            // Marks the step as an answer and starts the next block just after it: a word found at
            // index 2 makes the next search begin at 3.
            isFiller[at++] = false;
        }
        for (std::size_t i = 0; i < steps.size(); ++i)
            for (std::size_t back = 1; isFiller[i] && back <= 5 && back <= i; ++back)
                EXPECT_NE(steps[i], steps[i - back]) << "seed " << seed << " step " << i;
    }
}

// One whole game: how each climb lands, whether the clue has been read, and what each climb should
// return.
struct Climb {
    const char* what;
    std::vector<bool> rightLandings; // one per climb, in order
    bool isReady;
    std::vector<Outcome> outcomes;
};

TEST(StaircaseClimb, TenRightLandingsWithTheClueReadReachTheTopAndAnythingElseFalls)
{
    const auto climbed = std::vector<Outcome>(9, Outcome::Climbed);
    // Builds the results of a game that ends at the given climb: then(4, Fell) is three times
    // Climbed and then Fell. It can serve up to ten climbs.
    const auto then = [&](int climbs, Outcome last) {
        std::vector<Outcome> outcomes(climbed.begin(), climbed.begin() + climbs - 1);
        outcomes.push_back(last);
        return outcomes;
    };
    const Climb cases[] = {
        {"all right", std::vector<bool>(10, true), true, then(10, Outcome::Reached)},
        {"all right before the clue is read", std::vector<bool>(10, true), false, then(10, Outcome::Fell)},
        {"one slip, carried to the tenth",
         {true, false, true, true, true, true, true, true, true, true},
         true,
         then(10, Outcome::Fell)},
        {"two slips fall at once", {true, false, true, false}, true, then(4, Outcome::Fell)},
    };
    for (const Climb& c : cases) {
        // Two steps up to the answer word, or one to a step that is not.
        StaircaseClimb stairs{.answer = kAnswer};
        for (std::size_t i = 0; i < c.rightLandings.size(); ++i) {
            // 99 is not a word of the answer, so landing on it is a slip. A right climb i gets the
            // steps 99 and kAnswer[i] and takes two; a slip gets 99 alone and takes one. The
            // answer is read by the number of the climb, so a slip uses up its word too.
            stairs.steps.push_back(99);
            if (c.rightLandings[i])
                stairs.steps.push_back(kAnswer[i]);
        }
        std::vector<Outcome> outcomes;
        for (const bool right : c.rightLandings)
            outcomes.push_back(stairs.TryMove(right ? 2 : 1, c.isReady));
        EXPECT_EQ(outcomes, c.outcomes) << c.what;
        // A finished game, won or lost, must take no further climb.
        EXPECT_EQ(stairs.TryMove(1, c.isReady), Outcome::Refused) << c.what << ": once over, nothing climbs";
    }
}

TEST(StaircaseClimb, OnlyClimbsOfOneToThreeStepsWithinTheStairsAreTaken)
{
    // The words are 3, 5, 6 and 11. One step lands on 3, three more land on 11 at the top, and no
    // step is left after that.
    StaircaseClimb stairs{.answer = kAnswer, .steps = {kAnswer[0], 5, 6, kAnswer[1]}};
    EXPECT_EQ(stairs.TryMove(0, true), Outcome::Refused);
    EXPECT_EQ(stairs.TryMove(4, true), Outcome::Refused);
    EXPECT_EQ(stairs.TryMove(1, true), Outcome::Climbed);
    EXPECT_EQ(stairs.WordAbove(1), 5);
    EXPECT_EQ(stairs.TryMove(3, true), Outcome::Climbed);
    EXPECT_EQ(stairs.TryMove(1, true), Outcome::Refused) << "past the top";
    EXPECT_THAT(stairs.landed, ElementsAre(kAnswer[0], kAnswer[1]));
    stairs.Restart();
    // After a restart the next step is the first one again.
    EXPECT_EQ(stairs.WordAbove(1), kAnswer[0]);
}

TEST(RopeTangle, RopesCrossWhereTheyMeetAndOnOneLineOnlyWhereTheyOverlap)
{
    struct Case {
        const char* what;
        Vec2 p0, p1, q0, q1;
        bool crosses;
    };
    // The last case lies off the line by a few thousandths over a length of 100. Rounding must not
    // make such ropes count as parallel and apart.
    const Case cases[] = {
        {"an X", {0, 0}, {10, 10}, {0, 10}, {10, 0}, true},
        {"apart", {0, 0}, {10, 0}, {0, 5}, {10, 5}, false},
        {"end on the other rope", {0, 0}, {10, 0}, {5, 0}, {5, 8}, true},
        {"short of it", {0, 0}, {10, 0}, {5, 1}, {5, 8}, false},
        {"on one line, apart", {0, 0}, {10, 0}, {20, 0}, {30, 0}, false},
        {"on one line, overlapping", {0, 0}, {10, 0}, {5, 0}, {15, 0}, true},
        {"nearly on one line, overlapping", {0, 0}, {100, 0}, {50, 0.001f}, {150, 0.002f}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RopeTangle::Crosses(c.p0, c.p1, c.q0, c.q1), c.crosses) << c.what;
        // The test must not depend on which rope is named first.
        EXPECT_EQ(RopeTangle::Crosses(c.q0, c.q1, c.p0, c.p1), c.crosses) << c.what << ", the other way";
    }
}

TEST(RopeTangle, RopesThatShareAKnotNeverCrossAndKnotsStayInTheBox)
{
    // A triangle, with a fourth rope from its corner through the far side.
    RopeTangle tangle{.knots = {{0, 0}, {100, 0}, {50, 80}, {50, -40}}, .ropes = {{0, 1}, {1, 2}, {2, 0}, {2, 3}}};
    // The base runs from (0, 0) to (100, 0) and the fourth rope from (50, 80) to (50, -40), so
    // they meet at (50, 0). The other two sides touch the fourth rope only at their shared knot,
    // which does not count.
    EXPECT_THAT(tangle.Crossed(), ElementsAre(true, false, false, true)) << "the base and the rope through it";
    EXPECT_EQ(tangle.TryMove(3, {0, 60}), RopeTangle::Outcome::Untangled);
    EXPECT_EQ(tangle.TryMove(0, {-1000, 1000}), RopeTangle::Outcome::Moved);
    // A knot dragged too far is stopped at the edge on each axis by itself: -1000 becomes -240 and
    // 1000 becomes 200.
    EXPECT_EQ(tangle.knots[0], (Vec2{-240, 200}));
    EXPECT_EQ(tangle.TryMove(9, {1, 1}), RopeTangle::Outcome::Refused);
}

TEST(WashingLine, NeighboursThatShareAColourAreEnoughWhateverTheOrder)
{
    using W = WashingLine::Outcome;
    // Piece 0 has colours 1 and 2, piece 1 has 3, and piece 2 has 2 and 3. In the order 0, 1, 2
    // the first pair shares nothing; in the order 0, 2, 1 the pairs share 2 and then 3.
    WashingLine line{.order = {0, 1, 2}, .colours = {{1, 2}, {3}, {2, 3}}};
    EXPECT_FALSE(line.IsSolved());
    EXPECT_EQ(line.TryMove(1), W::Chosen);
    // Choosing the same piece again lets it go, so the swap needs two different places.
    EXPECT_EQ(line.TryMove(1), W::Dropped);
    EXPECT_EQ(line.TryMove(1), W::Chosen);
    EXPECT_EQ(line.TryMove(2), W::Solved);
    EXPECT_THAT(line.order, ElementsAre(0, 2, 1));
    EXPECT_EQ(line.TryMove(5), W::Refused);
    EXPECT_TRUE((WashingLine{.order = {0}, .colours = {{4}}}).IsSolved()) << "one piece has no neighbour";
}

TEST(TalismanWords, OnlyHitsOnOneCandidateInARowWriteIt)
{
    using T = TalismanWords::Outcome;
    // One count for each of the five levels. At a level the first candidate is the word with the
    // level's own number and the second is that number plus five, so level 1 takes words 1 and 6.
    // Anything else empties the count.
    TalismanWords words{.hitsToWrite = {3, 2, 2, 2, 2}};
    const std::pair<int, T> taps[] = {
        {0, T::Counted}, {5, T::Counted}, {5, T::Counted}, {12, T::Emptied}, // the other candidate, then a distractor
        {0, T::Counted}, {0, T::Counted}, {0, T::Written},                   // level 0 writes its first word
        {0, T::Emptied},                                                     // a word left over from level 0
        {6, T::Counted}, {6, T::Written},                                    // level 1 writes its second word
    };
    for (const auto& [word, outcome] : taps)
        EXPECT_EQ(words.TryMove(word), outcome) << "word " << word << " at level " << words.level;
    EXPECT_THAT(words.written, ElementsAre(0, 6));
    EXPECT_FALSE(words.isGood) << "one word of the seal spoils the talisman for good";

    EXPECT_EQ(words.TryMove(2), T::Counted);
    // Level 2 needs two hits, so one hit on word 2 fills half.
    EXPECT_FLOAT_EQ(words.Fill(0), 0.5f);
    // Skip writes the chosen candidate at once, whatever the count: first at level 2 gives 2,
    // second at level 3 gives 8, and first at level 4 gives 4 and ends the game.
    EXPECT_EQ(words.Skip(0), T::Written);
    EXPECT_EQ(words.Skip(1), T::Written);
    EXPECT_EQ(words.Skip(0), T::Finished);
    EXPECT_THAT(words.written, ElementsAre(0, 6, 2, 8, 4));
    EXPECT_EQ(words.TryMove(4), T::Refused);
    EXPECT_EQ(words.Skip(0), T::Refused);
}

TEST(TalismanWords, FiveFirstCandidatesKeepItGood)
{
    TalismanWords words{.hitsToWrite = {1, 1, 1, 1, 1}};
    for (int level = 0; level < TalismanWords::kLevels; ++level)
        words.TryMove(level);
    EXPECT_TRUE(words.IsOver());
    EXPECT_TRUE(words.isGood);
}

TEST(KnotSwing, APressWithinTheToleranceTiesAKnotAndAMissUntiesThemAll)
{
    using K = KnotSwing::Outcome;
    KnotSwing swing{.mark = 30};
    // Measured from the mark at 30, 35.9 is 5.9 away and ties, while 36 is 6 away and misses. The
    // miss drops the first knot, so the three presses after it are all needed to hold.
    const std::pair<float, K> presses[] = {
        {35.9f, K::Tied}, {36, K::Missed}, {29, K::Tied}, {25, K::Tied}, {30, K::Held}};
    for (const auto& [angle, outcome] : presses) {
        swing.angle = angle;
        EXPECT_EQ(swing.TryMove(30), outcome) << "at " << angle;
    }
    EXPECT_EQ(swing.TryMove(30), K::Refused);
}

TEST(KnotSwing, ThePointerTurnsBackBeyondEachLimit)
{
    KnotSwing swing{.angle = -60};
    // 72 frames of a sixtieth make 1.2 s for 120 degrees, which is 100 degrees a second.
    for (int frame = 0; frame < 72; ++frame)
        swing.Advance(1.0f / 60);
    EXPECT_NEAR(swing.angle, 60, 0.01) << "a sweep from one limit to the other takes 1.2 s";
    // Another 0.05 s carries the pointer about 5 degrees further, past the limit, and that turns
    // it back.
    swing.Advance(0.05f);
    EXPECT_EQ(swing.direction, -1);
}

TEST(LanternColours, EachColumnCountsItsPlateInTheStoredOrder)
{
    // A board of five columns and five rows; each column's cells are taken from the bottom up.
    std::array<std::array<int, 4>, 4> orders{};
    for (int column = 0; column < 4; ++column)
        for (int place = 0; place < 4; ++place)
            orders[column][place] = column + 5 * (3 - place);
    // Columns 0 and 2 count cells of colour 0 and leave the rest in 1; columns 1 and 3 count cells
    // of colour 1 and leave the rest in 0. So a count of 0 in column 1 and a count of 4 in column
    // 2 look the same.
    const std::vector<int> colours = LanternColours::Colour(std::vector{2, 0, 4, 1}, orders, 5, 5);
    // Reads a column from the top down, the reverse of the order in which its cells are coloured.
    const auto column = [&](int c) {
        return std::vector{colours[c], colours[c + 5], colours[c + 10], colours[c + 15]};
    };
    EXPECT_THAT(column(0), ElementsAre(1, 1, 0, 0)) << "two in colour 0, from the bottom";
    EXPECT_THAT(column(1), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(column(2), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(column(3), ElementsAre(0, 0, 0, 1)) << "one in colour 1, at the bottom";
    EXPECT_THAT(LanternColours::Colour({}, orders, 5, 5), testing::Each(0)) << "with no counts nothing is coloured";
}

} // namespace
} // namespace lk
