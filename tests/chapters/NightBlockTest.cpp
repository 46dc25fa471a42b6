// Chapter 2's own locks, played in the test chapter before their rooms exist: their rows of the common test, and the
// rules that are theirs alone.

#include "chapters/early/courtyard/M2_Item13.h"
#include "chapters/early/passage4a/HumanHeadMoveLock.h"
#include "chapters/early/passage4a/M2P4AZhusuanLock.h"
#include "chapters/early/passage4a/M2_Item18Item.h"
#include "chapters/early/passage4a/M2_Item2.h"
#include "chapters/early/sweetshop/M2LSOthelloLock.h"
#include "data/records/GameDataMgr.h"
#include "engine/ui/graphics/Image.h"
#include "scene/pops/PopMgr.h"
#include "support/LockTest.h"

namespace lk {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Both the rows of the common test and the fixtures below enter this one room, so a rename in the
// room data has to be matched here.
const std::string kRoom = "M9Keepsakes";

// On a drawn board, whose givens lie anywhere.
void TapAnOpenSquare(Player& player, const LockBase& lock)
{
    // The cast is unchecked, so this function may only stand in a row whose lock is an
    // M2LSOthelloLock.
    const auto& board = static_cast<const M2LSOthelloLock&>(lock);
    // It taps the first square that is not a given, and then stops. A fixed index would not do,
    // because on some draws that square would be a given, which refuses its tap and leaves the
    // board as it was.
    for (int cell = 0; cell < std::ssize(board.m_MyKey); ++cell) {
        if (!board.Board().fixed.at(cell))
            return player.Tap(board.m_Triggers.at(cell));
    }
}

// The optional third value is the tap a row uses. The pencils name trigger 0 because that pencil
// stands at the start; a tap on a fallen one, such as pencil 1, would change nothing.
const LockCase kLocks[] = {
    {kRoom, "M2LSOthelloLock", TapAnOpenSquare},
    {kRoom, "HumanHeadMoveLock"},
    {kRoom, "M2_Item13", LockCase::TapTriggers({0})},
    {kRoom, "M2P4AZhusuanLock"},
};
INSTANTIATE_TEST_SUITE_P(NightBlock, LockTest, testing::ValuesIn(kLocks), NameOfLock);

TEST(PenBoard, OnlyAStandingPenMovesAndItMovesWhatItIsTiedTo)
{
    // The list at index i holds the pens that pen i flips. Pen 0 is not in its own list, so it
    // stays up when pressed: from {1, 0, 1} it flips pens 1 and 2, which gives {1, 1, 0}.
    const std::vector<std::vector<int>> links = {{1, 2}, {0, 1}, {2}};
    const struct {
        std::vector<int> standing;
        int pen;
        Outcome outcome;
        std::vector<int> after;
    } cases[] = {
        {{1, 0, 1}, 0, Outcome::Moved, {1, 1, 0}},   // stands one up and tips another over
        {{1, 0, 1}, 1, Outcome::Refused, {1, 0, 1}}, // a fallen pen cannot be pressed
        {{0, 1, 0}, 1, Outcome::Moved, {1, 0, 0}},   // tied to itself, it falls as it stands the other up
        {{1, 1, 1}, 2, Outcome::Moved, {1, 1, 0}},   // and a pen tied only to itself just falls
        {{0, 0, 0}, 2, Outcome::Refused, {0, 0, 0}},
    };
    // Each case builds a new board, since TryMove changes it in place. For the refused cases the
    // second check is the one that proves nothing was flipped before the refusal.
    for (const auto& [standing, pen, outcome, after] : cases) {
        PenBoard board{standing, links};
        EXPECT_EQ(board.TryMove(pen), outcome) << pen;
        EXPECT_EQ(board.standing, after) << pen;
    }
}

// A doll whose taps alone cannot open the lock, because another doll stands away from its answer.
int DollThatCannotOpen(const LockBase& dolls)
{
    // The count comes from the answer, so the same search serves the three dolls and the rods of
    // the abacus.
    const int count = static_cast<int>(dolls.m_Key.size());
    // This relies on every doll starting at 0. With the answer {2, 0, 0} doll 0 is passed over, as
    // both others are already right, and doll 1 is returned: however often it is tapped, doll 0
    // still stands at 0 and not at 2.
    for (int doll = 0; doll < count; ++doll) {
        for (int other = 0; other < count; ++other) {
            if (other != doll && dolls.m_Key.at(other) != 0)
                return doll;
        }
    }
    // With two or more dolls this is reached only when the whole answer is 0. Throwing ends the
    // test with a clear reason, where an arbitrary doll could open the lock in the middle of its
    // taps.
    throw std::logic_error("the dolls' answer is their start");
}

// Rows of "wwbbwb" and the like; "." is empty. Lines are rows 0 to 3, then columns 4 to 7.
TwoColourBoard BoardOf(std::initializer_list<std::string_view> rows)
{
    // Squares are stored row by row, so the square at row r and column c has index 4 * r + c.
    // Callers must pass four rows of four, or the indices no longer fit the size given here.
    TwoColourBoard board{4, 4, {}, {}};
    for (const std::string_view row : rows) {
        for (const char square : row)
            board.cells.push_back(square == 'w' ? 1 : square == 'b' ? 2 : 0);
    }
    // The flags are sized only once the squares are in, so that both lists have the same length.
    // Every square starts open; a test that needs a given sets its flag afterwards.
    board.fixed.assign(board.cells.size(), false);
    return board;
}

// The cases pin the order in which the rules are tried: three in a row, three in a column, twins,
// then balance. Only the first broken rule is reported, so a case that breaks two of them shows
// which comes first.
TEST(TwoColourBoard, TheFirstRuleThatALineBreaksNamesItsLines)
{
    // In the last case both rows are "wwbw", three white to one black. Reported for balance, the
    // board would name row 0 alone, as the single unbalanced row does; {0, 1} shows that the twins
    // were found first.
    const struct {
        const char* what;
        TwoColourBoard board;
        std::vector<int> lines;
    } cases[] = {
        {"solved", BoardOf({"wbwb", "bwbw", "wwbb", "bbww"}), {}},
        {"half filled and fine", BoardOf({"w.b.", "....", "..w.", "...."}), {}},
        {"three in a row", BoardOf({".www", "....", "....", "...."}), {0}},
        {"three in a row comes before three in a column", BoardOf({"www.", "w...", "w...", "...."}), {0}},
        {"three in a column", BoardOf({"w...", "w...", "w...", "...."}), {4}},
        {"twin rows, both named", BoardOf({"wbwb", "....", "wbwb", "...."}), {0, 2}},
        {"a half-filled row has no twin", BoardOf({"wbw.", "....", "wbw.", "...."}), {}},
        {"twin columns", BoardOf({"ww..", "bb..", "ww..", "bb.."}), {4, 5}},
        {"an unbalanced row", BoardOf({"wwbw", "....", "....", "...."}), {0}},
        {"an unbalanced column", BoardOf({"w...", "w...", "b...", "w..."}), {4}},
        {"unbalanced, and twins first", BoardOf({"wwbw", "wwbw", "....", "...."}), {0, 1}},
    };
    for (const auto& [what, board, lines] : cases) {
        EXPECT_EQ(board.OffendingLines(), lines) << what;
        // No offending line is not enough to be solved: the half-filled board breaks no rule
        // either, and still must not count.
        EXPECT_EQ(board.IsSolved(), std::string_view(what) == "solved") << what;
    }
}

TEST(TwoColourBoard, GivenSquaresNeitherTurnNorShowAFault)
{
    TwoColourBoard board = BoardOf({"www.", "....", "....", "...."});
    board.fixed[1] = true;
    EXPECT_EQ(board.TryMove(1), Outcome::Refused);
    EXPECT_THAT(board.OpenCellsOf(board.OffendingLines()), ElementsAre(0, 2, 3));
    EXPECT_THAT(board.OpenCellsOf({5}), ElementsAre(5, 9, 13));
    // The comma makes the move before the square is read. Square 3 starts empty, so three taps
    // take it through white and black and back to empty.
    for (const int after : {1, 2, 0})
        EXPECT_EQ((board.TryMove(3), board.cells[3]), after);
}

TEST(M2_Item18Item, ThreeDotsSpellTheDigitsOfTheJewelCase)
{
    using Dots = std::array<bool, 3>;
    // A digit outside 0 to 5 shows no dots, exactly as 4 does, so an empty panel alone does not
    // tell the two apart.
    const std::pair<int, Dots> cases[] = {
        {0, {true, true, true}},    {1, {false, false, true}}, {2, {false, true, true}},    {3, {true, false, false}},
        {4, {false, false, false}}, {5, {false, true, false}}, {-1, {false, false, false}}, {6, {false, false, false}},
    };
    for (const auto& [digit, dots] : cases)
        EXPECT_EQ(M2_Item18Item::DotsOf(digit), dots) << digit;
}

// Tests of a single lock go through PlayLock; those that need a clue, an item or a second run call
// PlayIn and Resume themselves.
class NightBlockLocks : public RoomTest {
protected:
    // The type_identity_t keeps Lock from being deduced from the script. Callers must therefore
    // name the lock's class, and in return can pass a plain lambda, which deduction against
    // std::function would reject.
    template <class Lock>
    void PlayLock(const std::string& name, const std::type_identity_t<std::function<void(Player&, Lock&)>>& script)
    {
        // The name and the class have to agree, because the result of the cast is dereferenced at
        // once.
        PlayIn(kRoom, [&](Player& player) { script(player, *OpenLock(player, name).As<Lock>()); });
    }
};

TEST_F(NightBlockLocks, AFallenPencilIsGreyedBehindTheOthersAndIgnoresItsTap)
{
    // The board starts as {1, 0, 1, 0, 0, 1}, and the indices below are written for that start.
    PlayLock<M2_Item13>("M2_Item13", [](Player& player, M2_Item13& pencils) {
        // At the start pencils 1, 3 and 4 lie behind the three that stand.
        const auto depth = [&](int pen) { return pencils.m_Triggers.at(pen)->GetNode().SiblingIndex(); };
        // The highest index among the fallen must be below the lowest among the standing, so a
        // single pencil out of order fails the check.
        EXPECT_LT(std::max({depth(1), depth(3), depth(4)}), std::min({depth(0), depth(2), depth(5)}));
        const Ref<Image> fallen = pencils.m_Triggers.at(1);
        EXPECT_LT(fallen->GetColor().r, 1);
        // This has to be a copy and not a reference, or the board would be compared with itself
        // after the tap.
        const auto board = pencils.m_MyKey;
        player.Tap(fallen);
        EXPECT_EQ(pencils.m_MyKey, board);

        // Pencil 0 flips pencils 1 and 4 and stays up itself. Pencil 1 now stands, so it must have
        // lost its grey as well.
        player.Tap(pencils.m_Triggers.at(0));
        EXPECT_THAT(pencils.m_MyKey, ElementsAre(1, 1, 1, 0, 1, 1));
        EXPECT_EQ(fallen->GetColor().r, 1);
    });
}

TEST_F(NightBlockLocks, ADollSwingsBetweenTheEndsAndItsStandGrowsWithIt)
{
    // The positions are taken before the first tap, while the doll is at height 0, so the last two
    // checks measure from the bottom.
    PlayLock<HumanHeadMoveLock>("HumanHeadMoveLock", [](Player& player, HumanHeadMoveLock& dolls) {
        // Nine taps pass through every height, the answer's included. Only a doll that cannot open
        // the lock by itself lets them all count.
        const int which = DollThatCannotOpen(dolls);
        const Ref<Image> doll = dolls.m_Triggers.at(which);
        const Vec2 bottom = doll->GetNode().AnchoredPosition();
        const Ref<Node> stand = dolls.m_Triggers.at(which)->GetNode().Parent()->Find("Pillar");
        const float standHeight = stand->SizeDelta().y;

        std::vector<int> heights;
        for (int tap = 0; tap < 9; ++tap) {
            player.Tap(doll);
            // The pause gives each swing time to finish, so that the position read after the loop
            // is a resting place and not a point on the way.
            player.Wait(500ms);
            heights.push_back(dolls.m_MyKey.at(which));
        }
        // The heights run from 0 to 4 and the direction turns at both ends, so the top and the
        // bottom are each passed once before the doll rises again.
        EXPECT_THAT(heights, ElementsAre(1, 2, 3, 4, 3, 2, 1, 0, 1));
        // The ninth tap leaves the doll at height 1, one step of 40 above the bottom, and its
        // stand has grown by the same 40.
        EXPECT_FLOAT_EQ(doll->GetNode().AnchoredPosition().y, bottom.y + 40);
        EXPECT_FLOAT_EQ(stand->SizeDelta().y, standHeight + 40);
    });
}

// A doll that was reset on its way down used to go on down, below its stand and for ever.
TEST_F(NightBlockLocks, ADollResetOnItsWayDownRisesAgain)
{
    PlayLock<HumanHeadMoveLock>("HumanHeadMoveLock", [](Player& player, HumanHeadMoveLock& dolls) {
        const int doll = DollThatCannotOpen(dolls);
        const Vec2 bottom = dolls.m_Triggers.at(doll)->GetNode().AnchoredPosition();
        // Up to the top and one back down.
        for (int tap = 0; tap < 5; ++tap) {
            // Five taps give the heights 1, 2, 3, 4 and 3, so the doll is on its way down when the
            // reset comes. Fewer would leave it rising, and the test would prove nothing about the
            // direction.
            player.Tap(dolls.m_Triggers.at(doll));
            player.Wait(100ms);
        }
        ASSERT_EQ(dolls.m_MyKey.at(doll), 3);
        PressReset(player);
        EXPECT_THAT(dolls.m_MyKey, ElementsAre(0, 0, 0));
        // There is no wait after the reset, so the doll has to be back at the bottom at once and
        // not by a slow slide.
        EXPECT_EQ(dolls.m_Triggers.at(doll)->GetNode().AnchoredPosition(), bottom);
        // The height alone does not show which way the doll is heading. Only the next tap does: it
        // has to lead from 0 to 1.
        player.Tap(dolls.m_Triggers.at(doll));
        EXPECT_EQ(dolls.m_MyKey.at(doll), 1);
    });
}

TEST_F(NightBlockLocks, TheDollsClueShowsTheDrawnHeightsAndNothingBeforeADraw)
{
    PlayIn(kRoom, [](Player& player) {
        const LockBase::Key answer = FindLock("HumanHeadMoveLock")->m_Key;
        for (int doll = 0; doll < 3; ++doll) {
            const Ref<Node> stand = player.Find(fmt::format("DollClue/Stand{}", doll));
            // Doll and pillar use the same step of 40 as the lock itself. An answer of 3 puts the
            // doll at 135 + 120 = 255 and makes the pillar 60 + 120 = 180 high.
            EXPECT_FLOAT_EQ(stand->Find("Doll")->AnchoredPosition().y, 135 + 40 * answer.at(doll));
            EXPECT_FLOAT_EQ(stand->Find("Pillar")->SizeDelta().y, 60 + 40 * answer.at(doll));
        }
        // A clue of a lock that has drawn nothing shows no heights that could mislead.
        for (int doll = 0; doll < 3; ++doll) {
            const Ref<Node> stand = player.Find(fmt::format("BlankClue/Stand{}", doll));
            EXPECT_FALSE(stand->Find("Doll")->IsActive());
            EXPECT_FALSE(stand->Find("Pillar")->IsActive());
        }
    });
}

// The dots on each panel, inner to outer, as "x" shown and "." not.
std::string DotsOn(Ref<Node> root, int panel)
{
    std::string dots;
    // The order is that of the array from DotsOf, so the string can be read against its table:
    // {false, true, true} for 2 becomes ".xx".
    for (int dot = 0; dot < 3; ++dot)
        dots += root->Find(fmt::format("Panel{}/Dot{}", panel, dot))->IsActive() ? 'x' : '.';
    return dots;
}

TEST_F(NightBlockLocks, TheUmbrellaShowsTheJewelCaseInDotsAndStaysOpenAtTheWindow)
{
    PlayIn(kRoom, [](Player& player) {
        // Opened before the jewel case has been seen, the umbrella draws the case's digits, and keeps them.
        player.Tap("Umbrella");
        player.Wait(1s);
        player.Tap("Furled");
        player.Wait(1s);
        const std::optional<std::vector<int>> drawn = GameDataMgr::GetIntArray("M2P4BJewelCasem_Key");
        // The test must stop here if nothing was saved, since the lines below dereference the
        // value.
        ASSERT_TRUE(drawn);
        EXPECT_EQ(drawn->size(), 4u);
        EXPECT_TRUE(std::ranges::any_of(*drawn, [](int digit) { return digit != 0; }));
        // These are the digits that have a dot pattern of their own in DotsOf.
        EXPECT_TRUE(std::ranges::all_of(*drawn, [](int digit) { return digit >= 0 && digit < 6; }));
        const Ref<Node> canopy = PopMgr::GetLasePopBase()->GetNode().Find("Canopy");
        EXPECT_TRUE(canopy->IsActive());
        // One panel with a dot is enough to ask for, because a panel whose digit is 4 rightly
        // shows none.
        EXPECT_TRUE(
            std::ranges::any_of(std::vector{0, 1, 2, 3}, [&](int panel) { return DotsOn(canopy, panel) != "..."; }));
        // The draw is replaced by known digits for the second run, which can then compare exact
        // dots. None of these four has the empty pattern.
        GameDataMgr::SaveIntArray("M2P4BJewelCasem_Key", {0, 1, 2, 5});
    });
    Resume([](Player& player) {
        EnterRoom(player, kRoom);
        // Out of the bag again it is furled, and puts up at a tap as often as she likes.
        player.Tap("Umbrella");
        player.Wait(1s);
        player.Tap("Furled");
        player.Wait(1s);
        Snapshot(player, "M2_Item18_dots");
        const Ref<Node> canopy = PopMgr::GetLasePopBase()->GetNode().Find("Canopy");
        EXPECT_TRUE(canopy->IsActive());
        // The clue in the room and the canopy must both follow the saved digits: 0 is "xxx", 1 is
        // "..x", 2 is ".xx" and 5 is ".x.".
        for (const Ref<Node> shown : {player.Find("JewelDots"), canopy}) {
            EXPECT_EQ(DotsOn(shown, 0), "xxx") << shown->Name();
            EXPECT_EQ(DotsOn(shown, 1), "..x") << shown->Name();
            EXPECT_EQ(DotsOn(shown, 2), ".xx") << shown->Name();
            EXPECT_EQ(DotsOn(shown, 3), ".x.") << shown->Name();
        }
        ClosePop(player);
        // Putting the umbrella up out of the bag must not count as opening it at the window. The
        // check has to come before the window is touched, since the condition is expected to hold
        // afterwards.
        EXPECT_FALSE(GameBase::IsCompleteCondition("OpenUmbrella1"));

        player.Tap("Window");
        player.Wait(1s);
        // At the window the umbrella is hung first and then put up by the same tap on "Furled" as
        // before.
        player.Tap("HangUmbrella");
        player.Wait(1s);
        player.Tap("Furled");
        player.Wait(1s);
        ClosePop(player);
        EXPECT_TRUE(GameBase::IsCompleteCondition("OpenUmbrella1"));
    });
}

// What each square of the open slip shows: "|" a whole stroke, ":" a broken one, "+" both, "." nothing.
std::string SlipMarks()
{
    // The squares are looked up in the pop opened last, so the slip must be on top when this is
    // called.
    const Ref<Node> squares = PopMgr::GetLasePopBase()->GetNode().Find("Squares");
    std::string marks;
    for (int square = 0; square < 9; ++square) {
        const bool whole = squares->Find(fmt::format("Square{}/Line", square))->IsActive();
        const bool broken = squares->Find(fmt::format("Square{}/Break", square))->IsActive();
        marks += whole && broken ? '+' : whole ? '|' : broken ? ':' : '.';
    }
    return marks;
}

// The slip has its lines from the first: it shows the door's tiles, and draws them for the door that has not yet.
TEST_F(NightBlockLocks, TheFortuneSlipShowsTheDoorsTilesAndDrawsThemIfTheDoorHasNot)
{
    using Half = std::optional<LockBase::Key>;
    // The strokes of the two halves lie at tiles 0, 3, 4, 8 and at tiles 2, 3, 5, 7. They share
    // only tile 3, which gives the one "+" in "|.:+|:.:|".
    const LockBase::Key mirrored = {1, 0, 0, 1, 1, 0, 0, 0, 1};
    const LockBase::Key upsideDown = {0, 0, 1, 1, 0, 1, 0, 1, 0};
    // The cases are a door that has drawn neither half, one half and both. Empty marks mean that
    // the outcome is drawn at random, so the expected string is built from the save.
    const std::tuple<Half, Half, std::string> cases[] = {
        {std::nullopt, std::nullopt, ""},
        {mirrored, std::nullopt, ""},
        {mirrored, upsideDown, "|.:+|:.:|"},
    };
    for (const auto& [first, second, marks] : cases) {
        PlayIn(kRoom, [&](Player&) {
            // A half that the case leaves out is deleted and not merely skipped, or the tiles
            // saved by the case before would still be there.
            for (const auto& [key, half] : {std::pair{M2_Item2::kMirrored, first}, {M2_Item2::kUpsideDown, second}})
                half ? GameDataMgr::SaveIntArray(key, *half) : GameDataMgr::DeleteData(key);
        });
        Resume([&](Player& player) {
            EnterRoom(player, kRoom);
            player.Tap("Slip");
            player.Wait(1s);
            // A missing record becomes an empty key, which the size checks below turn into a plain
            // failure before any tile is read.
            const LockBase::Key drawnMirrored = GameDataMgr::GetIntArray(M2_Item2::kMirrored).value_or(LockBase::Key{});
            const LockBase::Key drawnUpsideDown =
                GameDataMgr::GetIntArray(M2_Item2::kUpsideDown).value_or(LockBase::Key{});
            ASSERT_EQ(drawnMirrored.size(), 9);
            ASSERT_EQ(drawnUpsideDown.size(), 9);
            // Each half needs at least one stroke, or a slip with blank marks would pass against a
            // blank draw.
            EXPECT_TRUE(std::ranges::count(drawnMirrored, 1) > 0 && std::ranges::count(drawnUpsideDown, 1) > 0);
            std::string expected;
            for (int tile = 0; tile < 9; ++tile) {
                const bool whole = drawnMirrored[tile] == 1;
                const bool broken = drawnUpsideDown[tile] == 1;
                expected += whole && broken ? '+' : whole ? '|' : broken ? ':' : '.';
            }
            EXPECT_EQ(SlipMarks(), marks.empty() ? expected : marks);
            Snapshot(player, "M2_Item2_marks");
        });
    }
}

TEST_F(NightBlockLocks, ABrokenRuleIsScrawledOnTheOpenSquaresOfItsLinesOnly)
{
    PlayLock<M2LSOthelloLock>("M2LSOthelloLock", [](Player& player, M2LSOthelloLock& lock) {
        // White tops on every open square break a rule somewhere.
        const TwoColourBoard start = lock.Board();
        // One tap takes an open square from empty to white. The copy taken above tells which
        // squares are givens, and those are left out.
        for (int cell = 0; cell < std::ssize(start.cells); ++cell) {
            if (!start.fixed[cell])
                player.Tap(lock.m_Triggers.at(cell));
        }
        const std::vector<int> lines = lock.GetErrorIndex();
        // Without a broken line the loop below would only confirm that no mark is shown, and would
        // pass without testing any.
        ASSERT_FALSE(lines.empty());
        // The call without arguments names lines, and this one turns those lines into the open
        // squares that carry the mark.
        const std::vector<int> marked = lock.GetErrorIndex(lines);
        for (int cell = 0; cell < std::ssize(start.cells); ++cell) {
            const bool shown = lock.m_Triggers.at(cell)->GetNode().Find("Error")->IsActive();
            EXPECT_EQ(shown, std::ranges::find(marked, cell) != marked.end()) << cell;
            EXPECT_FALSE(shown && start.fixed[cell]) << cell;
        }
        Snapshot(player, "M2LSOthelloLock_fault");
    });
}

TEST_F(NightBlockLocks, AnAbacusRodStacksItsBeadsAndThrowsThemOffAfterTheLast)
{
    PlayLock<M2P4AZhusuanLock>("M2P4AZhusuanLock", [](Player& player, M2P4AZhusuanLock& abacus) {
        // The helper serves here as well: another rod keeps a wrong count, so this one can run
        // through all its counts without opening the lock.
        const int rod = DollThatCannotOpen(abacus);
        const Ref<Node> node = &abacus.m_Triggers.at(rod)->GetNode();
        const auto bead = [&](int index) { return node->Find(fmt::format("Bead{}", index)); };
        // A bead counts as shown by its alpha and not by being active, so one that has faded out
        // reads as ".".
        const auto shown = [&] {
            std::string beads;
            for (int index = 0; index < 4; ++index)
                beads += bead(index)->GetComponent<Image>()->GetColor().a > 0.5f ? 'o' : '.';
            return beads;
        };
        const Vec2 bottom = node->Find("Stack")->AnchoredPosition();

        // A second tap at once lands the first bead before the next one drops.
        player.Tap(abacus.m_Triggers.at(rod));
        player.Tap(abacus.m_Triggers.at(rod));
        // There is no wait before this check. The second tap itself must have put the first bead
        // in its place, 500 ms before the next check looks at the second.
        EXPECT_EQ(bead(0)->AnchoredPosition(), bottom);
        player.Wait(500ms);
        // Beads rest 46 apart, so the second lies one step above the first.
        EXPECT_EQ(bead(1)->AnchoredPosition(), bottom + Vec2(0, 46));
        EXPECT_EQ(shown(), "oo..");

        std::vector<int> counts;
        for (int tap = 0; tap < 3; ++tap) {
            player.Tap(abacus.m_Triggers.at(rod));
            player.Wait(500ms);
            counts.push_back(abacus.m_MyKey.at(rod));
        }
        // Two beads are already on the rod. The next taps make three and four, and the fifth in
        // all empties it back to 0.
        EXPECT_THAT(counts, ElementsAre(3, 4, 0));
        EXPECT_EQ(shown(), "....");
    });
}

// Each run is a process of its own, so the first leaves what it saw in the save for the second.
TEST_F(NightBlockLocks, TheBoardComesBackWithItsGivenTopsAndNoneOfThePlayersTaps)
{
    PlayIn(kRoom, [&](Player& player) {
        auto& lock = *OpenLock(player, "M2LSOthelloLock").As<M2LSOthelloLock>();
        const LockBase::Key start = lock.m_MyKey;
        EXPECT_EQ(GameDataMgr::GetIntArray("M2LSOthelloLockm_MyKey"), start);
        // The default of -1 stands for a missing record, so an index that was not saved does not
        // pass for index 0.
        EXPECT_EQ(GameDataMgr::GetInt("M2LSOthelloLockm_CurrIndex", -1), lock.m_CurrIndex);
        // A given top cannot be touched, and wears its chalk ring.
        for (int cell = 0; cell < std::ssize(start); ++cell) {
            const Ref<Image> square = lock.m_Triggers.at(cell);
            EXPECT_EQ(square->IsRaycastTarget(), start[cell] == 0) << cell;
            EXPECT_EQ(square->GetNode().Find("fixed")->IsActive(), start[cell] != 0) << cell;
        }
        // The start is kept under a key of the test's own, apart from the lock's records, so the
        // second run has something independent to compare with.
        GameDataMgr::SaveIntArray("M9FirstBoard", start);
        TapAnOpenSquare(player, lock);
        // The tap must really have changed the board, or finding the start again in the second run
        // would prove nothing.
        ASSERT_NE(lock.m_MyKey, start);
    });
    Resume([&](Player& player) {
        EnterRoom(player, kRoom);
        auto& lock = *OpenLock(player, "M2LSOthelloLock").As<M2LSOthelloLock>();
        EXPECT_EQ(GameDataMgr::GetInt("M2LSOthelloLockm_CurrIndex", -1), lock.m_CurrIndex);
        // An empty optional never equals a key, so this fails as well if the first run left no
        // board behind.
        EXPECT_EQ(GameDataMgr::GetIntArray("M9FirstBoard"), lock.m_MyKey);
    });
}

// Once the rows have begun to turn over, the lock is opening: a Skip or a Reset only brings them to their end, and a
// second win pays nothing more.
class TurningRows : public RoomTest, public testing::WithParamInterface<std::string> {};

TEST_P(TurningRows, PayOnceHoweverTheyAreCutShort)
{
    const std::string cut = GetParam();
    PlayIn(kRoom, [&](Player& player) {
        auto& lock = *OpenLock(player, "M2LSOthelloLock").As<M2LSOthelloLock>();
        // The callback holds its own share of the counter, so the count outlives this script if
        // the callback does.
        auto paid = std::make_shared<int>(0);
        lock.m_Complete.m_CompleteCall.m_CallBackEvent.Add(Unowned([paid] { ++*paid; }));
        const LockBase::Key solution = lock.Solution();
        for (int cell = 0; cell < std::ssize(solution); ++cell) {
            // An open square needs at most two taps, as it goes from empty to white to black, and
            // a given already matches. The test for movement ends the tapping once the rows begin
            // to turn.
            while (lock.m_MyKey.at(cell) != solution[cell] && !lock.IsMoving())
                player.Tap(lock.m_Triggers.at(cell));
        }
        player.Wait(1s);
        // Both checks are needed to show that the cut falls in the middle: the rows are turning,
        // and the lock does not yet count as solved.
        ASSERT_TRUE(lock.IsMoving());
        ASSERT_FALSE(lock.IsSolved());
        // "Nothing" matches no branch and lets the rows finish undisturbed, as the measure for the
        // other three.
        if (cut == "Skip")
            PressSkip(player);
        else if (cut == "Reset")
            PressReset(player);
        else if (cut == "Win")
            lock.EqualsLockOpen();
        player.Wait(8s);
        EXPECT_EQ(*paid, 1);
        EXPECT_EQ(CountInBag("M9_Item4"), 1);
        // After a reset too, the board must hold the solution and not the empty start.
        EXPECT_EQ(lock.m_MyKey, solution);
    });
}
// These strings are compared by hand in the test. A new one without a branch there would run just
// like "Nothing".
INSTANTIATE_TEST_SUITE_P(NightBlock, TurningRows, testing::Values("Skip", "Reset", "Win", "Nothing"));

// With LATCHKEY_SHOTS set, each close-up and its how-to-play are pictured in English and in Chinese.
TEST_F(NightBlockLocks, EachLockOpensFromItsSpotAndTellsHowToPlayIt)
{
    // Each pair is the spot to tap in the room and the lock that it must open.
    const std::pair<std::string, std::string> spots[] = {{"Dolls", "HumanHeadMoveLock"},
                                                         {"Pencils", "M2_Item13"},
                                                         {"Board", "M2LSOthelloLock"},
                                                         {"Abacus", "M2P4AZhusuanLock"}};
    for (const auto& [language, code] : {std::pair{"en", 2}, std::pair{"zh", 1}}) {
        // The language is set before PlayIn, so each of the two gets a run of its own.
        options.language = code;
        PlayIn(kRoom, [&](Player& player) {
            Snapshot(player, fmt::format("M9Keepsakes_{}", language));
            PictureEachLock(player, spots, language);
        });
    }
}

} // namespace
} // namespace lk
