/*
 * Draws a goal for the door's tiles and applies the moves towards it. Each tile has one bit per
 * axis, and a flip toggles that bit for a whole group, so groups that share tiles undo parts of
 * each other's work.
 */
#include "chapters/early/rules/DoorTiles.h"

#include "engine/base/Random.h"

#include <algorithm>

namespace lk {
namespace {

constexpr int kFlipsInAGoal = 10;

void Toggle(std::vector<int>& bits, const std::vector<int>& group)
{
    for (int tile : group)
        bits.at(tile) ^= 1;
}

bool AnySet(const std::vector<int>& bits)
{
    return std::ranges::find(bits, 1) != bits.end();
}

} // namespace

void DoorTiles::DrawGoal(DoorTiles& tiles)
{
    const std::size_t count = tiles.mirrored.size();
    // A group flipped twice on the same axis cancels out, so ten flips can leave a goal blank;
    // both goals are then drawn afresh.
    do {
        tiles.mirroredGoal.assign(count, 0);
        tiles.upsideDownGoal.assign(count, 0);
        for (int flip = 0; flip < kFlipsInAGoal; ++flip) {
            const auto& group = tiles.groups.at(Random::Range(0, static_cast<int>(tiles.groups.size())));
            Toggle(Random::Range(0, 2) == 0 ? tiles.mirroredGoal : tiles.upsideDownGoal, group);
        }
    } while (!AnySet(tiles.mirroredGoal) || !AnySet(tiles.upsideDownGoal));
}

Outcome DoorTiles::TryMove(Arrow arrow)
{
    const int before = chosen;
    // The groups lie as 0 1 over 2 3: Up from 3 gives 1, while Left from 2 changes nothing and is
    // refused.
    switch (arrow) {
    case Arrow::Up:
        chosen -= chosen >= 2 ? 2 : 0;
        break;
    case Arrow::Down:
        chosen += chosen <= 1 ? 2 : 0;
        break;
    case Arrow::Left:
        chosen -= chosen % 2 == 1 ? 1 : 0;
        break;
    case Arrow::Right:
        chosen += chosen % 2 == 0 ? 1 : 0;
        break;
    }
    return chosen == before ? Outcome::Refused : Outcome::Moved;
}

Outcome DoorTiles::Flip(Axis axis)
{
    if (IsSolved())
        return Outcome::Refused;
    Toggle(axis == Axis::LeftRight ? mirrored : upsideDown, groups.at(chosen));
    return IsSolved() ? Outcome::Entered : Outcome::Moved;
}

void DoorTiles::Reset()
{
    mirrored = mirroredStart;
    upsideDown = upsideDownStart;
}

} // namespace lk
