/*
 * Solves four locks, from plain taps in the order of the key to routes that are searched for
 * first. For the trousers, the walls are measured on the screen, a route for the round piece is
 * found among them with Lining, and one finger then follows it without lifting. The door's blocks
 * are also planned in full, then pushed one at a time with a wait after each.
 */
#include "bot/solvers/FourthFloorSolvers.h"

#include "bot/solvers/BoardSolvers.h"
#include "bot/solvers/Search.h"
#include "bot/solvers/SlidingSearch.h"
#include "chapters/early/flat401/M1401BTumblerToyLock.h"
#include "chapters/early/flat401/M1401LRDoorItem.h"
#include "chapters/early/flat401/M1401LRDoorKlotskiLock.h"
#include "chapters/early/flat401/M1HTrousersItem.h"
#include "chapters/early/flat401/M1HTrousersLabyrinth.h"
#include "chapters/early/passage/M1P41DoorLock.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerTargets.h"
#include "story/bag/Bag.h"

namespace lk {
namespace {

// A round piece among walls, in screen units. It moves in strides from where it started.
struct Lining {
    static constexpr float kStride = 10;

    Vec2 Position() const { return start + strides.Offset(Vec2(kStride)); }

    Outcome TryMove(Cell step)
    {
        // Clamping the centre to a wall gives the wall's nearest point. With a radius of 12 and a
        // wall that begins at x = 30 straight ahead, a stride from 10 to 20 leaves a gap of 10 and
        // is refused. Only the end of a stride is tested, not the way there.
        const Vec2 next = Position() + step.Offset(Vec2(kStride));
        const auto isInTheWay = [&](const Rect& wall) {
            return glm::distance(next, glm::clamp(next, wall.min, wall.max)) < radius;
        };
        if (std::ranges::any_of(*walls, isInTheWay))
            return Outcome::Refused;
        strides = strides + step;
        return Outcome::Moved;
    }

    const std::vector<Rect>* walls = nullptr;
    float radius = 0;
    Vec2 start{0};
    Cell strides{};
};

void SolveDial(Player& player, const M1P41DoorLock& lock)
{
    for (const int turn : lock.m_Key)
        TapTrigger(player, lock, turn);
}

void SolveTrousers(Player& player, const M1HTrousersLabyrinth& lock)
{
    if (lock.m_TouchButton->IsActive())
        player.Tap(lock.m_TouchButton);
    // The maze must be fully shown before anything in it is measured or pressed.
    player.WaitUntil([&] { return lock.m_Lock->Alpha() == 1; }, "the maze to show");

    const Ref<Node> piece = &lock.m_M1HTrousersItem->GetNode();
    const Rect grip = PointerTargets::ScreenBounds(piece);
    std::vector<Rect> walls;
    Lining lining{.walls = &walls, .start = grip.Centre()};
    Rect wayOut;
    for (const Ref<Collider2D>& collider : lock.m_Lock->GetNode().GetComponentsInChildren<Collider2D>()) {
        const Rect bounds = PointerTargets::ScreenBounds(collider);
        // The piece's own collider is picked out first, or it would count as a wall around the
        // start and block the way. Its share of the piece's width is carried over to the screen: a
        // collider 1.5 wide on a piece 2 wide, shown 40 wide, gives 0.75 * 40 / 2 - 1 = 14. The 1
        // taken off leaves a little play along the walls.
        if (collider->GetNode().IsUnder(piece))
            lining.radius = collider->Bounds().Size().x / piece->WorldBounds().Size().x * grip.Size().x / 2 - 1;
        else if (collider->IsTrigger())
            wayOut = bounds;
        else
            walls.push_back(bounds);
    }

    // Whole strides make an exact key, where screen positions would be floats.
    const auto keyOf = [](const Lining& at) { return KeyOf({at.strides.x, at.strides.y}); };
    const auto isInside = [&](const Lining& at) { return !wayOut.Contains(at.Position()); };
    player.Press(lining.start);
    // The search leaves the steps to be replayed: TryMove advances this lining, and the finger
    // moves to its new position.
    for (const Cell step : FindMoves(lining, std::vector(Grid::kSteps.begin(), Grid::kSteps.end()), keyOf, isInside)) {
        lining.TryMove(step);
        player.MoveTo(lining.Position());
    }
    player.Release();
}

void SolveDoorBlocks(Player& player, const M1401LRDoorKlotskiLock& lock)
{
    constexpr float kPush = 30;
    for (const auto [block, step] : FindSlides(lock.Board(), {{lock.MarkedBlock(), {lock.Target()}}})) {
        DragBy(player, lock.m_AllItems.at(block), step.Offset(Vec2(kPush)));
        WaitUntilStill(player, lock);
    }
}

void SolveTumblers(Player& player, const M1401BTumblerToyLock& lock)
{
    // A drumstick that is already selected is not tapped again, and where the bag gives none the
    // toy is tapped all the same.
    const Ref<Node> drumstick = Bag::Instance->GetItemTrans(M1401BTumblerToyLock::kDrumstick);
    if (drumstick && !Bag::Instance->ItemIsSelect(M1401BTumblerToyLock::kDrumstick))
        player.Tap(drumstick);
    TapTrigger(player, lock, lock.TruthfulPlace());
}

} // namespace

void AddFourthFloorSolvers(Solvers& solvers)
{
    solvers.Add(SolveDial);
    solvers.Add(SolveTrousers);
    solvers.Add(SolveDoorBlocks);
    solvers.Add(SolveTumblers);
}

} // namespace lk
