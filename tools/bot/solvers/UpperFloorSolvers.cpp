#include "bot/solvers/UpperFloorSolvers.h"

#include "bot/solvers/BoardSolvers.h"
#include "bot/solvers/Search.h"
#include "bot/solvers/SlidingSearch.h"
#include "chapters/late/hall/M2ProjectorLock.h"
#include "chapters/late/hall/M4VRTeaTableLock.h"
#include "chapters/late/hisflat/M4MYZPosterLock.h"
#include "chapters/late/hisflat/M4_Item6.h"
#include "chapters/late/mortuary/M4MLanternLock.h"
#include "chapters/late/office/M4R1SLHeadLock.h"
#include "chapters/late/stairs/M4StaircaseLock.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Screen.h"
#include "engine/ui/graphics/Image.h"

#include <cmath>

namespace lk {
namespace {

// The climbs, of one to three steps, that land on every marked word in turn without a slip.
std::optional<std::vector<int>> PlanClimb(const StaircaseClimb& climb)
{
    for (int steps = 1; steps <= StaircaseClimb::kLongestClimb; ++steps) {
        StaircaseClimb next = climb;
        const StaircaseClimb::Outcome outcome = next.TryMove(steps, true);
        if (outcome == StaircaseClimb::Outcome::Refused || next.mistakes > 0)
            continue;
        if (outcome == StaircaseClimb::Outcome::Reached)
            return std::vector{steps};
        if (std::optional<std::vector<int>> rest = PlanClimb(next)) {
            rest->insert(rest->begin(), steps);
            return rest;
        }
    }
    return std::nullopt;
}

// An attempt already begun is taken back to the bottom first.
void SolveStairs(Player& player, const M4StaircaseLock& lock)
{
    WaitUntilStill(player, lock);
    if (lock.Climb().climbs > 0) {
        player.Tap("Window_Main/Reset");
        WaitUntilStill(player, lock);
    }
    const std::optional<std::vector<int>> plan = PlanClimb(lock.Climb());
    if (!plan)
        throw Stuck("No climb of these stairs lands on every marked word");
    for (const int steps : *plan)
        TapTrigger(player, lock, steps - 1);
}

// Presses as the pointer comes up to the mark, allowing for the frames that a tap takes.
void SolveKnots(Player& player, const M4R1SLHeadLock& lock)
{
    constexpr int kAttempts = 30;
    constexpr float kTapFrames = 2;
    constexpr float kNear = 2;
    player.WaitUntil([&] { return lock.IsSwinging() || lock.IsSolved(); }, "the pointer to swing");
    for (int attempt = 0; attempt < kAttempts && !lock.IsSolved(); ++attempt) {
        player.WaitUntil(
            [&] {
                if (lock.IsSolved() || !lock.IsSwinging())
                    return true;
                const KnotSwing& swing = lock.Swing();
                const float ahead =
                    swing.angle
                    + static_cast<float>(swing.direction) * swing.speed * kTapFrames * Player::kFrameTime.count();
                return std::abs(ahead - static_cast<float>(swing.mark)) < kNear;
            },
            "the pointer to come up to its mark", 30s);
        if (lock.IsSwinging())
            player.Tap(lock.m_Triggers.at(0));
        else
            player.WaitUntil([&] { return lock.IsSolved(); }, "the knots to hold");
    }
    if (!lock.IsSolved())
        throw Stuck("The knots would not hold");
}

void SolveTea(Player& player, const M4VRTeaTableLock& lock)
{
    CycleEachTrigger(player, lock);
}

// Four presses at a time: a group already begun is finished first, and then the right four are pressed.
void SolveRemote(Player& player, const M4_Item6& lock)
{
    WaitUntilStill(player, lock);
    while (lock.Presses() > 0)
        TapTrigger(player, lock, 0);
    for (int button = 0; button < std::ssize(lock.m_Key); ++button) {
        if (lock.m_Key[button] != 0)
            TapTrigger(player, lock, button);
    }
}

// Every lantern to its hook, or to the hook of its twin; a short drag moves it one cell.
void SolveLanterns(Player& player, const M4MLanternLock& lock)
{
    constexpr float kPartOfACell = 0.4f;
    WaitUntilStill(player, lock);
    std::vector<SlidingGoal> goals;
    for (int block = 0; block < std::ssize(lock.Items()); ++block) {
        const M4MLanternItem& item = *lock.Items()[block];
        SlidingGoal goal{block, {{item.m_CompletePosX, item.m_CompletePosY}}};
        if (item.m_IsOtherComplete)
            goal.cells.push_back({item.m_CompleteOtherPosX, item.m_CompleteOtherPosY});
        goals.push_back(goal);
    }
    for (const auto [block, step] : FindSlides(lock.Board(), goals)) {
        DragBy(player, Ref<Node>(&lock.Items().at(block)->GetNode()), step.Offset(Vec2(lock.Pitch() * kPartOfACell)));
        WaitUntilStill(player, lock);
    }
}

// Fires as the ball is well inside a pane that is still whole, allowing for the frames that a tap takes.
void SolvePoster(Player& player, const M4MYZPosterLock& lock)
{
    constexpr int kShots = 60;
    constexpr float kTapFrames = 2;
    constexpr float kMargin = 30;
    constexpr int kPatienceFrames = 240;
    const auto isGoodMoment = [&] {
        const Ref<Node> ball = lock.Ball();
        if (lock.IsSolved())
            return true;
        if (!ball || lock.IsMoving())
            return false;
        Vec2 velocity{0};
        if (const Ref<Rigidbody2D> body = ball->GetComponent<Rigidbody2D>())
            velocity = body->Velocity() * Screen::kCanvasUnitsPerWorldUnit;
        const Vec2 ahead = ball->AnchoredPosition() + velocity * kTapFrames * Player::kFrameTime.count();
        const std::optional<int> pane = lock.PaneAt(ahead);
        if (!pane || lock.m_MyKey.at(*pane) != 0)
            return false;
        for (const Vec2 nudge : {Vec2{kMargin, 0}, Vec2{-kMargin, 0}, Vec2{0, kMargin}, Vec2{0, -kMargin}}) {
            if (lock.PaneAt(ahead + nudge) != pane)
                return false;
        }
        return true;
    };
    // A ball that keeps to panes already broken is kicked onto another way by a stone spent on it. Once the stones
    // run out she says so, and a new series begins when that is read.
    for (int shot = 0; shot < kShots && !lock.IsSolved(); ++shot) {
        player.WaitUntil(
            [&] {
                const Ref<Node> onwards = Player::FindReachable("ChatArea");
                if (onwards)
                    player.Tap(onwards);
                return !onwards;
            },
            "her to be done talking about the stones");
        for (int frame = 0; frame < kPatienceFrames && !isGoodMoment(); ++frame)
            player.Wait(Player::kFrameTime);
        WaitUntilStill(player, lock);
        TapTrigger(player, lock, 0);
    }
    if (!lock.IsSolved())
        throw Stuck("The poster's panes would not break");
}

// The slide as the knobs that are left change it.
struct SlidePieces {
    std::vector<int> key;
    const std::vector<std::vector<int>>* groups = nullptr;

    Outcome TryMove(int knob)
    {
        const std::vector<int>& group = groups->at(knob);
        std::swap(key.at(group.at(0)), key.at(group.at(1)));
        return Outcome::Moved;
    }
};

void SolveSlide(Player& player, const M2ProjectorLock& lock)
{
    WaitUntilStill(player, lock);
    std::vector<int> knobs;
    for (int knob = 0; knob < std::ssize(lock.Groups()); ++knob) {
        if (std::ranges::find(lock.HiddenKnobs(), knob) == lock.HiddenKnobs().end())
            knobs.push_back(knob);
    }
    const auto keyOf = [](const SlidePieces& slide) { return KeyOf(slide.key); };
    const auto wrong = [&](const SlidePieces& slide) {
        return static_cast<int>(std::ranges::count_if(
            EveryTrigger(slide.key.size()), [&](int slot) { return slide.key[slot] != lock.m_Key.at(slot); }));
    };
    for (const int knob : FindMoves(SlidePieces{lock.m_MyKey, &lock.Groups()}, knobs, keyOf, wrong))
        TapTrigger(player, lock, knob);
}

} // namespace

void AddUpperFloorSolvers(Solvers& solvers)
{
    solvers.Add(SolveStairs);
    solvers.Add(SolveKnots);
    solvers.Add(SolveTea);
    solvers.Add(SolveRemote);
    solvers.Add(SolveLanterns);
    solvers.Add(SolvePoster);
    solvers.Add(SolveSlide);
}

} // namespace lk
