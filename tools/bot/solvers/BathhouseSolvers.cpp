#include "bot/solvers/BathhouseSolvers.h"

#include "bot/solvers/BoardSolvers.h"
#include "chapters/early/bathhouse/M2BMagnetBoxLock.h"
#include "chapters/early/passage4a/M2P4ADoorLock.h"

#include <deque>
#include <map>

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

// The magnet box as its rules play it: the magnet's cell, and each piece's cell and whether it is stuck.
struct MagnetBoard {
    int magnet = 0;
    std::vector<int> pieces;
    std::vector<bool> stuck;

    auto operator<=>(const MagnetBoard&) const = default;

    bool TryMove(int direction)
    {
        using Box = M2BMagnetBoxLock;
        if (Box::Neighbour(magnet, direction) < 0)
            return false;
        for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
            if (stuck[piece] && Box::Neighbour(pieces[piece], direction) < 0)
                return false;
        }
        magnet = Box::Neighbour(magnet, direction);
        for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
            if (stuck[piece])
                pieces[piece] = Box::Neighbour(pieces[piece], direction);
        }
        const auto touches = [](int a, int b) {
            for (int way = Box::Up; way <= Box::Right; ++way) {
                if (Box::Neighbour(a, way) == b)
                    return true;
            }
            return false;
        };
        for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
            if (stuck[piece])
                continue;
            bool sticks = touches(pieces[piece], magnet);
            for (std::size_t other = 0; other < pieces.size() && !sticks; ++other)
                sticks = stuck[other] && touches(pieces[piece], pieces[other]);
            stuck[piece] = sticks;
        }
        return true;
    }

    bool Covers(const std::vector<int>& targets) const
    {
        return std::ranges::all_of(targets, [this](int cell) {
            if (cell == magnet)
                return true;
            for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
                if (stuck[piece] && pieces[piece] == cell)
                    return true;
            }
            return false;
        });
    }
};

// The shortest run of swipes, searched from the board as it stands.
std::vector<int> SwipesFor(const M2BMagnetBoxLock& lock)
{
    MagnetBoard start{.magnet = lock.MagnetCell()};
    for (const int cell : lock.StuckCells()) {
        start.pieces.push_back(cell);
        start.stuck.push_back(true);
    }
    for (const int cell : lock.LooseCells()) {
        start.pieces.push_back(cell);
        start.stuck.push_back(false);
    }
    std::map<MagnetBoard, std::pair<MagnetBoard, int>> cameFrom;
    std::deque<MagnetBoard> frontier{start};
    cameFrom.emplace(start, std::pair{start, -1});
    while (!frontier.empty()) {
        const MagnetBoard board = frontier.front();
        frontier.pop_front();
        if (board.Covers(lock.Targets())) {
            std::vector<int> swipes;
            for (MagnetBoard at = board; !(at == start);) {
                const auto& [before, swipe] = cameFrom.at(at);
                swipes.insert(swipes.begin(), swipe);
                at = before;
            }
            return swipes;
        }
        for (int direction = M2BMagnetBoxLock::Up; direction <= M2BMagnetBoxLock::Right; ++direction) {
            MagnetBoard next = board;
            if (next.TryMove(direction) && cameFrom.emplace(next, std::pair{board, direction}).second)
                frontier.push_back(next);
        }
    }
    throw Stuck("No swipes cover the magnet box's marks");
}

void SolveMagnetBox(Player& player, const M2BMagnetBoxLock& lock)
{
    constexpr float kSwipe = 80;
    const Vec2 ways[] = {{0, kSwipe}, {0, -kSwipe}, {-kSwipe, 0}, {kSwipe, 0}};
    for (const int swipe : SwipesFor(lock)) {
        DragBy(player, lock.GetNode().Find("Behind"), ways[swipe]);
        WaitUntilStill(player, lock);
    }
}

} // namespace

void AddBathhouseSolvers(Solvers& solvers)
{
    solvers.Add(SolveDoorPanel);
    solvers.Add(SolveMagnetBox);
}

} // namespace lk
