// The locks of the viewing room, flat 303 and flat 403.

#include "bot/solvers/PharmacySolvers.h"

#include "bot/solvers/Solvers.h"
#include "bot/walk/Walker.h"
#include "chapters/late/flat303/M3303BBeakerLock.h"
#include "chapters/late/flat303/M3303PClockLock.h"
#include "chapters/late/flat303/M3303PRPuppetLock.h"
#include "chapters/late/flat403/M3403RWeighLock.h"
#include "chapters/late/viewingroom/M3VRCuttingLock.h"
#include "chapters/late/viewingroom/M3VRGetAttentionLock.h"
#include "engine/ui/PointerTargets.h"
#include "engine/ui/graphics/Image.h"
#include "puzzle/operations/OperationItem.h"

#include <cmath>
#include <numbers>

namespace lk {
namespace {

// Pours in the order of m_Key, going on from the pours already made. With a key of 2, 0, 1 and a
// row of 2, 0 so far, only the last entry is still tapped. With nothing poured the compared range
// is empty and counts as equal, so Reset is left alone.
void SolveBeakers(Player& player, const M3303BBeakerLock& lock)
{
    Walker(player).WaitUntil([&] { return !lock.IsPouring(); }, "the pour");
    // A row begun in another order would only turn the tea white: start it again.
    const int poured = lock.Poured();
    if (!std::equal(lock.m_MyKey.begin(), lock.m_MyKey.begin() + poured, lock.m_Key.begin())) {
        player.Tap("Window_Main/Reset");
        WaitUntilStill(player, lock);
    }
    // The count is read afresh, since a Reset may have come after the first reading.
    for (int pour = lock.Poured(); pour < std::ssize(lock.m_Key) && !lock.IsSolved(); ++pour) {
        TapTrigger(player, lock, lock.m_Key[pour]);
        // TapTrigger waits on IsMoving alone, while a pour is reported by IsPouring, so it needs a
        // wait of its own.
        Walker(player).WaitUntil([&] { return !lock.IsPouring(); }, "the pour");
    }
}

// Where a hand points at a place, `reach` units out from the middle of the dial, on the screen.
Vec2 PointOf(Ref<Node> dial, int place, float reach)
{
    const Rect bounds = PointerTargets::ScreenBounds(dial);
    // Reach is given in the dial's own units; this ratio turns it into screen units at whatever
    // size the dial is drawn.
    const float scale = bounds.Size().x / dial->Size().x;
    // Each place is 30 degrees, counted from the positive y axis towards positive x, so place 3
    // has sine 1 and cosine 0. Places below 0 or above 11 also work, because the angle repeats
    // every 12 places.
    const float angle = static_cast<float>(place) * 30 * std::numbers::pi_v<float> / 180;
    return bounds.Centre() + Vec2(std::sin(angle), std::cos(angle)) * reach * scale;
}

// Drags each wrong hand to its place in m_Key; entry 1 is the minute hand and entry 0 the hour
// hand. If the minute hand's goal is where the hour hand stands, the first round sets the minute
// hand, moves it aside and sets the hour hand, and the second round brings the minute hand back.
void SolveClock(Player& player, const M3303PClockLock& lock)
{
    const Ref<Node> dial = lock.GetNode().Find("Dial");
    // The minute hand lies over the hour hand, so it goes first; it is taken where the hour hand cannot reach.
    constexpr std::array kReach{70.0f, 150.0f};
    // A hand that steps aside for the other is set again in the next round.
    for (int round = 0; round < 3 && !lock.IsSolved(); ++round) {
        for (const int hand : {1, 0}) {
            if (lock.IsSolved())
                return;
            if (lock.m_MyKey.at(hand) == lock.m_Key.at(hand))
                continue;
            const int from = lock.m_MyKey.at(hand);
            // The hour hand under the minute hand cannot be taken there: the minute hand steps aside first.
            if (hand == 0 && lock.m_MyKey.at(1) == from) {
                player.Press(PointOf(dial, from, kReach[1]));
                player.MoveTo(PointOf(dial, from + 3, kReach[1]));
                player.Release();
                WaitUntilStill(player, lock);
            }
            player.Press(PointOf(dial, from, kReach[hand]));
            for (int step = 1; step <= 12; ++step) {
                // Takes the shorter way round. From 10 to 1 the difference is 3, so the hand goes
                // up through 11, 12 and 13; from 1 to 10 it is 9, more than 6, so it goes down
                // through 0, -1 and -2.
                const int place = from + step * ((lock.m_Key[hand] - from + 12) % 12 <= 6 ? 1 : -1);
                player.MoveTo(PointOf(dial, place, kReach[hand]));
                // The place runs on past the ends of the dial, so it is folded into 0 to 11 before
                // comparing: 13 becomes 1 and -2 becomes 10.
                if ((place % 12 + 12) % 12 == lock.m_Key[hand])
                    break;
            }
            player.Release();
            WaitUntilStill(player, lock);
        }
    }
}

void SolveFigure(Player& player, const M3303PRPuppetLock& lock)
{
    if (lock.Page() != 0) {
        player.Tap(lock.GetNode().Find("Clock/Back"));
        Walker(player).WaitUntil(
            [&] { return lock.Page() == 0 && lock.m_Triggers.at(0)->GetNode().IsActiveInHierarchy(); },
            "the figure's page");
    }
    // Needles that are wrong come out first, which needs nothing in hand.
    for (int point = 0; point < std::ssize(lock.m_Key); ++point) {
        // A tap on a point that holds a needle takes it out, so only points whose key entry is 0
        // are tapped here.
        if (lock.HoldsNeedle(point) && lock.m_Key[point] == 0)
            TapTrigger(player, lock, point);
    }
    Walker(player).Select("M3_Item13");
    for (int point = 0; point < std::ssize(lock.m_Key) && !lock.IsSolved(); ++point) {
        // Points that already hold a rightful needle are passed over, as another tap would pull it
        // out again.
        if (!lock.HoldsNeedle(point) && lock.m_Key[point] != 0)
            TapTrigger(player, lock, point);
    }
}

// Weighs out each dose still owed: first the rope, then the notch, then the medicine. Doses
// already weighed out are skipped, so a half-finished lock can be taken up where it stands.
void SolveSteelyard(Player& player, const M3403RWeighLock& lock)
{
    Walker walker(player);
    const Ref<Node> root = &lock.GetNode();
    const auto press = [&](std::string_view path) {
        player.Tap(root->Find(path));
        walker.WaitUntil([&] { return !lock.IsBusy() && !lock.IsMoving(); }, "the steelyard");
        player.Wait(1.2s);
    };
    if (lock.InPan() > 0)
        press("Weigh");
    for (int dose = 0; dose < lock.Medicines() && !lock.IsSolved(); ++dose) {
        if (lock.IsWeighedOut(dose))
            continue;
        const int reading = lock.ReadingOf(dose);
        // One reading covers both ropes: from kSecondRope upwards it belongs to the second, and
        // the notch is what remains. If kSecondRope were 10, a reading of 13 would mean the second
        // rope at notch 3.
        const bool second = reading >= Steelyard::kSecondRope;
        if (lock.IsOnSecondRope() != second)
            press(second ? "Ropes/Take1" : "Ropes/Take0");
        const int notch = reading - (second ? Steelyard::kSecondRope : 0);
        // The notch is read from the board again after each press, so the slide can start on
        // either side of its goal.
        while (lock.Board().notch != notch)
            press(lock.Board().notch < notch ? "Slide/Higher" : "Slide/Lower");
        walker.Select(lock.Medicine(dose)->mCItem.m_SelectItem.m_ItemName);
        player.Tap(root->Find("Weigh"));
        walker.WaitUntil([&] { return lock.IsWeighedOut(dose) && !lock.IsBusy(); }, "the dose");
    }
}

void SolveShadowScreen(Player& player, const M3VRGetAttentionLock& lock)
{
    Walker walker(player);
    // Each pass plays one row of gestures back in the order shown; the bound ends the loop if rows
    // keep coming without the lock being solved.
    for (int rows = 0; rows < 4 * M3VRGetAttentionLock::kLevels && !lock.IsSolved(); ++rows) {
        walker.WaitUntil([&] { return lock.IsSolved() || (!lock.IsBusy() && Walker::IsCalm()); }, "the puppets' row",
                         180s);
        if (lock.IsSolved())
            return;
        // This is a copy, so the row being played stays the same even if the lock moves on to
        // another round.
        const std::vector<int> shown = lock.Round().shown;
        // Starts after the gestures already pressed, so a row that was begun is finished and not
        // repeated.
        for (std::size_t press = lock.Round().pressed.size(); press < shown.size(); ++press) {
            player.Tap(lock.m_Triggers.at(shown[press]));
            walker.WaitUntil([&] { return !lock.IsMoving() || lock.Round().pressed.size() == shown.size(); },
                             "the gesture");
        }
    }
}

// The marks of the line, in the space of the photograph.
std::vector<Vec2> MarksOf(const M3VRCuttingLock& lock)
{
    std::vector<Vec2> marks;
    for (int mark = 0; mark < M3VRCuttingLock::kCheckpoints; ++mark)
        marks.push_back(lock.GetNode().Find(fmt::format("Photo/Checks/{}", mark))->AnchoredPosition());
    return marks;
}

// Reduces a way to one of eight directions by the signs of its parts. Parts of up to 1 unit count
// as none, so (0.4, 37) is straight along y, while (37, 12) is a diagonal. A way with no part
// above 1 normally matches no direction and falls back to right.
int DirectionTowards(Vec2 way)
{
    const int x = way.x > 1 ? 1 : way.x < -1 ? -1 : 0;
    const int y = way.y > 1 ? 1 : way.y < -1 ? -1 : 0;
    for (int direction = 0; direction < 8; ++direction) {
        const Vec2 step = M3VRCuttingLock::OffsetOf(static_cast<ScissorDirection>(direction), 1);
        if (static_cast<int>(step.x) == x && static_cast<int>(step.y) == y)
            return direction;
    }
    return static_cast<int>(ScissorDirection::ScissorDirectionRight);
}

// Steers by the marks, with up to five attempts; a cut that stops early leaves the inner loop and
// is started again. The last mark needs no turn, so the loop ends before it and the final wait
// covers the last stretch.
void SolveCutting(Player& player, const M3VRCuttingLock& lock)
{
    Walker walker(player);
    const std::vector<Vec2> marks = MarksOf(lock);
    for (int attempts = 0; attempts < 5 && !lock.IsSolved(); ++attempts) {
        walker.WaitUntil([&] { return !lock.IsStarting() && Walker::IsCalm(); }, "the scissors");
        if (!lock.IsCutting())
            player.Tap(lock.GetNode().Find("Start"));
        // At each mark where the line turns, the scissors are sent along it.
        for (int mark = 1; mark + 1 < std::ssize(marks) && lock.IsCutting(); ++mark) {
            const int along = DirectionTowards(marks[mark] - marks[mark - 1]);
            const int next = DirectionTowards(marks[mark + 1] - marks[mark]);
            if (along == next)
                continue;
            const Vec2 turn = marks[mark];
            const auto atTheTurn = [&] { return glm::length(lock.Scissors()->AnchoredPosition() - turn) < 4; };
            // The condition also acts: it taps the direction whenever the scissors rest away from
            // the turn, which also sets them going on the first stretch. It gives up when cutting
            // ends, so a failed cut does not hold the wait until its timeout.
            player.WaitUntil(
                [&] {
                    // A move that ended short of the turn is sent on again.
                    if (lock.IsCutting() && !lock.AreScissorsMoving() && !atTheTurn())
                        player.Tap(lock.m_Triggers.at(along));
                    return !lock.IsCutting() || atTheTurn();
                },
                "the turn of the line", 60s);
            if (lock.IsCutting())
                player.Tap(lock.m_Triggers.at(next));
        }
        player.WaitUntil([&] { return lock.IsSolved() || !lock.IsCutting(); }, "the end of the line", 60s);
    }
}

} // namespace

// Add takes the lock class from each function's second parameter, so that type alone decides which
// locks a solver serves.
void AddPharmacySolvers(Solvers& solvers)
{
    solvers.Add(SolveBeakers);
    solvers.Add(SolveClock);
    solvers.Add(SolveFigure);
    solvers.Add(SolveSteelyard);
    solvers.Add(SolveShadowScreen);
    solvers.Add(SolveCutting);
}

} // namespace lk
