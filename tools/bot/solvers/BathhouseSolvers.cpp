/*
 * Solves a door panel, a magnet box and a pool game by reading the state of the lock and acting
 * through the player's taps and drags. The first two plan all their moves before making any: the
 * panel by trying every set of flips, the box by a breadth-first search on a model of its board.
 * The pool game cannot be planned that way, so its helpers read the lock's state again after every
 * step and choose the next tap from it. Between moves the code waits for the lock to settle, and a
 * puzzle without an answer throws Stuck.
 */
#include "bot/solvers/BathhouseSolvers.h"

#include "bot/solvers/BoardSolvers.h"
#include "chapters/early/bathhouse/M2BMagnetBoxLock.h"
#include "chapters/early/bathhouse/M2BPoolLock.h"
#include "chapters/early/passage4a/M2P4ADoorLock.h"

#include "engine/ui/PointerTargets.h"

#include <deque>
#include <map>

namespace lk {
namespace {

// The groups whose flips, together, turn `from` into `to`: each flip toggles its group's tiles, so any order will do.
std::vector<int> FlipsBetween(const DoorTiles& tiles, const std::vector<int>& from, const std::vector<int>& to)
{
    const int groups = static_cast<int>(tiles.groups.size());
    // Each bit of the number stands for one group, so 5 flips groups 0 and 2. Counting starts at
    // 0, so tiles that are already right give an empty list. The work doubles with each group, and
    // the shift needs fewer than 31 of them.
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
        // Half the number is the row, and the row is put right before the column. From 0 to 3, the
        // rows 0 and 1 differ and 0 < 3, so arrow 1 leads down to 2; then the rows agree and 2 <
        // 3, so arrow 3 leads right to 3.
        const int arrow = chosen / 2 != group / 2 ? (chosen < group ? 1 : 0) : (chosen < group ? 3 : 2);
        TapTrigger(player, lock, arrow);
    }
}

void SolveDoorPanel(Player& player, const M2P4ADoorLock& lock)
{
    const DoorTiles& tiles = lock.Tiles();
    // Both lists are worked out from the panel as found, before the first tap changes it.
    const std::pair<const char*, std::vector<int>> axes[] = {
        {"Mirror", FlipsBetween(tiles, tiles.mirrored, tiles.mirroredGoal)},
        {"Upside", FlipsBetween(tiles, tiles.upsideDown, tiles.upsideDownGoal)},
    };
    for (const auto& [button, flips] : axes) {
        for (const int group : flips) {
            // The buttons act on the group in the frame, so the frame has to be there first.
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

    // The search uses boards as keys of a map, which needs this ordering.
    auto operator<=>(const MagnetBoard&) const = default;

    // Moves the magnet and all that sticks to it by one cell. Everything is tested before anything
    // is changed, so a refused move leaves the board as it was. A negative neighbour means that
    // there is no cell that way.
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
        // One pass in index order, and the order counts: if piece 0 touches only piece 1, and
        // piece 1 touches the magnet, then piece 0 is looked at while 1 is still loose and stays
        // loose in this move. A piece that is stuck never comes loose.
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
            // A loose piece that happens to lie on a mark does not cover it.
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
    // The same index must mean the same piece in both lists, so each cell is added together with
    // its flag.
    MagnetBoard start{.magnet = lock.MagnetCell()};
    for (const int cell : lock.StuckCells()) {
        start.pieces.push_back(cell);
        start.stuck.push_back(true);
    }
    for (const int cell : lock.LooseCells()) {
        start.pieces.push_back(cell);
        start.stuck.push_back(false);
    }
    // Holds for each board the one before it and the swipe between them, and doubles as the set of
    // boards already seen. The start has itself and -1, which the way back never reads.
    std::map<MagnetBoard, std::pair<MagnetBoard, int>> cameFrom;
    std::deque<MagnetBoard> frontier{start};
    cameFrom.emplace(start, std::pair{start, -1});
    while (!frontier.empty()) {
        // A copy, since pop_front destroys the element.
        const MagnetBoard board = frontier.front();
        frontier.pop_front();
        if (board.Covers(lock.Targets())) {
            std::vector<int> swipes;
            // Walks back from the goal and puts each swipe in front, so the list comes out in
            // playing order. If the start already covers the marks, it is empty.
            for (MagnetBoard at = board; !(at == start);) {
                const auto& [before, swipe] = cameFrom.at(at);
                swipes.insert(swipes.begin(), swipe);
                at = before;
            }
            return swipes;
        }
        for (int direction = M2BMagnetBoxLock::Up; direction <= M2BMagnetBoxLock::Right; ++direction) {
            MagnetBoard next = board;
            // The insertion fails for a board seen before. That keeps the first and so shortest
            // way to it, and lets the search end.
            if (next.TryMove(direction) && cameFrom.emplace(next, std::pair{board, direction}).second)
                frontier.push_back(next);
        }
    }
    throw Stuck("No swipes cover the magnet box's marks");
}

void SolveMagnetBox(Player& player, const M2BMagnetBoxLock& lock)
{
    constexpr float kSwipe = 80;
    // Indexed by the direction numbers of the lock, so the entries must stay in its order: up,
    // down, left, right.
    const Vec2 ways[] = {{0, kSwipe}, {0, -kSwipe}, {-kSwipe, 0}, {kSwipe, 0}};
    for (const int swipe : SwipesFor(lock)) {
        DragBy(player, lock.GetNode().Find("Behind"), ways[swipe]);
        WaitUntilStill(player, lock);
    }
}

// Scrubs the bowl at the sink to and fro with the sponge until it slides away.
void Scrub(Player& player, const M2BPoolLock& lock, Ref<M2BPoolPlate> plate)
{
    const Rect bounds = PointerTargets::ScreenBounds(plate->GetNode().Find("Dirt"));
    for (int strokes = 0; strokes < 4 && lock.IsCleanout() && !lock.IsSolved(); ++strokes) {
        player.Press(bounds.Centre());
        // Rows 8 apart, with the last at or past the far edge: dirt 100 high is crossed at 0, 8
        // and so on up to 104.
        for (float y = bounds.min.y; y < bounds.max.y + 8; y += 8) {
            player.MoveTo({bounds.min.x, y});
            player.MoveTo({bounds.max.x, y});
        }
        player.Release();
        player.Step();
    }
}

// Keeps the pile low: the newest bowl goes to the sink and is scrubbed whenever half the pile is up.
void WashUp(Player& player, const M2BPoolLock& lock, std::size_t keep = 3)
{
    // Counts rounds rather than bowls: one round taps a bowl, and a later one scrubs it.
    for (int bowls = 0; bowls < 16 && !lock.IsSolved() && !lock.IsGameOver(); ++bowls) {
        if (lock.IsCleanout()) {
            // Cleaning may also end without a bowl turning up, and the wait must not hang on that.
            player.WaitUntil([&] { return bool(lock.PlateAtSink()) || !lock.IsCleanout(); }, "a bowl at the sink");
            if (const Ref<M2BPoolPlate> plate = lock.PlateAtSink())
                Scrub(player, lock, plate);
            if (lock.IsCleanout())
                throw Stuck("A bowl at the pool's sink will not come clean");
            continue;
        }
        if (lock.Pile().size() <= keep)
            return;
        player.Tap(lock.Pile().back()->TapArea());
    }
}

// Back to an empty question, whatever was left on the table.
void ToAnEmptyQuestion(Player& player, const M2BPoolLock& lock)
{
    using enum M2BPoolLock::AnswerState;
    HearHerOut(player, lock);
    const auto tap = [&](int control) { player.Tap(lock.Controls().at(control)); };
    // Each round takes one step back and then lets her finish, so the next test sees the new
    // state. The limit keeps a tap without effect from repeating for ever.
    for (int taps = 0; taps < 8 && !lock.IsSolved() && !lock.IsGameOver(); ++taps) {
        if (lock.State() == AnswerStateAnswerResult) {
            player.WaitUntil([&] { return lock.Controls().at(M2BPoolLock::StartAgain)->IsActiveInHierarchy(); },
                             "the button to start again");
            tap(M2BPoolLock::StartAgain);
        } else if (lock.State() == AnswerStateAnswer && lock.AskedCount() > 0) {
            // With nothing asked yet there is nothing to go back from, and the function returns
            // with her questions still open.
            tap(M2BPoolLock::Back);
        } else if (lock.State() == AnswerStateChooseResult) {
            // From the fifth question on this leads to her turn, so the caller must not count on
            // being able to ask.
            tap(lock.QuizCount() < 5 ? M2BPoolLock::AskMore : M2BPoolLock::HerTurn);
        } else if (lock.State() == AnswerStateChoose && !lock.Chosen().empty()) {
            tap(M2BPoolLock::TakeBack);
        } else {
            return;
        }
        HearHerOut(player, lock);
    }
}

void AskHer(Player& player, const M2BPoolLock& lock, const std::vector<int>& question)
{
    // Words left over from before would become part of this question, so they are taken back
    // first.
    ToAnEmptyQuestion(player, lock);
    WashUp(player, lock);
    for (const int button : question)
        TapTrigger(player, lock, button);
    player.Tap(lock.Controls().at(M2BPoolLock::Ask));
    HearHerOut(player, lock);
}

// Five things that are true, the first of which brings her mother into the talk; then her five questions, each
// answered from what the chapter shows.
void SolvePool(Player& player, const M2BPoolLock& lock)
{
    using enum M2BPoolLock::AnswerState;
    for (int piles = 0; piles < 3 && !lock.IsSolved(); ++piles) {
        ToAnEmptyQuestion(player, lock);
        if (!lock.IsAnswerOpen()) {
            const std::vector<std::vector<int>> questions = {{0, 5}, {0, 6, 8}, {1, 5, 8}, {2, 4, 8}, {3, 4, 8}};
            for (const std::vector<int>& question : questions) {
                if (lock.IsGameOver() || lock.IsSolved() || lock.IsAnswerOpen())
                    break;
                AskHer(player, lock, question);
            }
            // After a lost game the next round begins with ToAnEmptyQuestion, which waits until
            // the game can be played again.
            if (lock.IsGameOver() || !lock.IsAnswerOpen())
                continue;
        }
        // Fewer bowls are left than usual, because nothing is washed while her questions are being
        // answered.
        WashUp(player, lock, 1);
        if (lock.State() != AnswerStateAnswer)
            ToAnEmptyQuestion(player, lock);
        if (lock.State() == AnswerStateChoose)
            player.Tap(lock.Controls().at(M2BPoolLock::HerTurn));
        while (lock.State() == AnswerStateAnswer && !lock.IsGameOver()) {
            // Read afresh each time, as every answer may bring another question. The right option
            // is then turned into the button that shows it.
            const int question = lock.AskedQuestion();
            TapTrigger(player, lock, lock.ButtonOfOption(lock.RightOption(question)));
        }
    }
}

} // namespace

// Taps through whatever is being said until the pool game can be played again.
void HearHerOut(Player& player, const M2BPoolLock& lock)
{
    player.WaitUntil(
        [&] {
            // The condition itself taps, and then reports false so that the state is judged only
            // once there is nothing left to tap. A solved lock ends the wait at once, whatever its
            // other flags say.
            if (const Ref<Node> onwards = Player::FindReachable("ChatArea")) {
                player.Tap(onwards);
                return false;
            }
            return lock.IsSolved() || (!lock.IsGameOver() && !lock.IsMoving() && lock.IsDishesReady());
        },
        "the girl at the pool to be done talking", 60s);
}

void AddBathhouseSolvers(Solvers& solvers)
{
    solvers.Add(SolveDoorPanel);
    solvers.Add(SolveMagnetBox);
    solvers.Add(SolvePool);
}

} // namespace lk
