#include "bot/solvers/BathhouseSolvers.h"

#include "chapters/early/passage4a/M2P4ADoorLock.h"

namespace lk {
namespace {

// The groups whose flips, together, turn `from` into `to`: each flip toggles its group's tiles, so any order will do.
std::vector<int> FlipsBetween(const DoorTiles& tiles, const std::vector<int>& from, const std::vector<int>& to)
{
    const int groups = static_cast<int>(tiles.groups.size());
    for (int chosen = 0; chosen < 1 << groups; ++chosen) {
        std::vector<int> bits = from;
        for (int group = 0; group < groups; ++group) {
            if (chosen >> group & 1)
                for (const int tile : tiles.groups[group])
                    bits.at(tile) ^= 1;
        }
        if (bits == to) {
            std::vector<int> flips;
            for (int group = 0; group < groups; ++group) {
                if (chosen >> group & 1)
                    flips.push_back(group);
            }
            return flips;
        }
    }
    throw Stuck("No flips of the door panel's groups give its answer");
}

// The frame moves one place in the two by two for each arrow: up 0, down 1, left 2, right 3.
void MoveFrameTo(Player& player, const M2P4ADoorLock& lock, int group)
{
    for (int steps = 0; lock.Tiles().chosen != group; ++steps) {
        if (steps > 4)
            throw Stuck("The door panel's frame does not move");
        const int chosen = lock.Tiles().chosen;
        const int arrow = chosen / 2 != group / 2 ? (chosen < group ? 1 : 0) : (chosen < group ? 3 : 2);
        TapTrigger(player, lock, arrow);
    }
}

void SolveDoorPanel(Player& player, const M2P4ADoorLock& lock)
{
    const DoorTiles& tiles = lock.Tiles();
    const std::pair<const char*, std::vector<int>> axes[] = {
        {"Mirror", FlipsBetween(tiles, tiles.mirrored, tiles.mirroredGoal)},
        {"Upside", FlipsBetween(tiles, tiles.upsideDown, tiles.upsideDownGoal)},
    };
    for (const auto& [button, flips] : axes) {
        for (const int group : flips) {
            MoveFrameTo(player, lock, group);
            player.Tap(lock.GetNode().Find(button));
            WaitUntilStill(player, lock);
        }
    }
}

} // namespace

void AddBathhouseSolvers(Solvers& solvers)
{
    solvers.Add(SolveDoorPanel);
}

} // namespace lk
