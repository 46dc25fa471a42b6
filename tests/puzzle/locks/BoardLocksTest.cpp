// The families that are played on a board: their rows of the common test, and the rules that are theirs alone.

#include "bot/solvers/BoardSolvers.h"
#include "core/Lifecycle.h"
#include "data/records/GameDataMgr.h"
#include "engine/base/Random.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "puzzle/locks/dragging/LockHanoiTowerBase.h"
#include "puzzle/locks/dragging/LockJigsawBase.h"
#include "puzzle/locks/dragging/LockRockerBase.h"
#include "puzzle/locks/sliding/LockHuaRongDaoGame.h"
#include "puzzle/locks/sliding/LockKlotskiBase.h"
#include "puzzle/locks/stepping/LockRotateCircle.h"
#include "support/LockTest.h"

namespace lk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kRoom = "M9BoardLocks";

// The piece is looked up when the move runs, because the table below is built at start-up, before
// there is a room to search.
LockCase::Move Drags(std::string piece, Vec2 distance)
{
    return [=](Player& player, const LockBase&) { DragBy(player, player.Find(piece), distance); };
}

// A shuffled board may be one exchange from solved, so this only chooses a tile.
const LockCase::Move kChoosesOne = LockCase::TapTriggers({4});

// Rows that name no wrong move keep the default of LockCase. The table copies kRoom and
// kChoosesOne during start-up, and the objects of one source file are initialised from top to
// bottom, so both must stay above it.
const LockCase kLocks[] = {
    {kRoom, "Klotski", Drags("Bar1", {60, 60})},
    {kRoom, "HuaRong", Drags("Piece1", {0, -70})},
    {kRoom, "Pebbles", LockCase::TapTriggers({0, 1, 5})},
    {kRoom, "Maze", LockCase::TapTriggers({0, 1, 1})},
    {.room = kRoom,
     .lock = "CoinMaze",
     .wrongMove = LockCase::TapTriggers({1}),
     .items = {"M9_Item3"},
     .flags = {"CoinMazeSetItem"}},
    {kRoom, "Steamers", Drags("Steamer4", {184, 0})},
    {kRoom, "Plate", Drags("Piece6", {40, -150})},
    {kRoom, "Rocker", Drags("Knob", {60, 0})},
    {kRoom, "Dials"},
    {kRoom, "Rings", LockCase::TapTriggers({0, 2, 2, 1})},
    {kRoom, "Bolts"},
    {kRoom, "Weights"},
    {kRoom, "TileSwap", kChoosesOne},
    {kRoom, "MaskSwap", LockCase::TapTriggers({0, 1, 2})},
    {kRoom, "NumberSwap", LockCase::TapTriggers({0, 1, 2})},
    {kRoom, "Bricks", LockCase::TapTriggers({0, 1, 2})},
};
INSTANTIATE_TEST_SUITE_P(Boards, LockTest, testing::ValuesIn(kLocks), NameOfLock);

class BoardLocks : public RoomTest {
protected:
    // type_identity_t keeps the compiler from deducing Lock from the script, which would fail for
    // a lambda. The caller names the lock's type, or gets LockBase.
    template <class Lock = LockBase>
    void PlayLock(const std::string& name, const std::type_identity_t<std::function<void(Player&, Lock&)>>& script)
    {
        PlayIn(kRoom, [&](Player& player) { script(player, *OpenLock(player, name).As<Lock>()); });
    }
};

// Drags in two legs, so that the end may lie nearer to the start than a drag needs to begin.
void Nudge(Player& player, std::string_view piece, Vec2 distance)
{
    // For a distance of {9, 0} the finger goes to 20 and comes back to 9, so the drag has begun
    // but the piece is let go 9 from its start. The distance must not be zero, since normalize
    // would divide by its length.
    const Vec2 from = player.SpotOn(player.Find(piece));
    player.Press(from);
    player.MoveTo(from + glm::normalize(distance) * 20.0f);
    player.MoveTo(from + distance);
    player.Release();
}

// The drags run one after another on the same tray, so each row starts from the cell the row
// before it expects. Bar 1 stays in column 0 after a drag of 9 and goes to column 1 after one of
// 11, so the snap turns over between the two. The drags of 200 and -400 are far longer than the
// way that is free, and end in columns 4 and 0.
TEST_F(BoardLocks, KlotskiBarsSnapAwayFromWhereTheyLay)
{
    PlayLock<LockKlotskiBase>("SparseTray", [](Player& player, LockKlotskiBase& lock) {
        const struct {
            int bar;
            Vec2 drag;
            Cell cell;
        } drags[] = {
            {1, {9, 0}, {0, 5}},    {1, {11, 0}, {1, 5}}, {1, {80, 30}, {3, 5}}, {1, {200, 0}, {4, 5}},
            {1, {-400, 0}, {0, 5}}, {2, {2, 3}, {3, 3}},  {2, {30, 5}, {4, 3}},  {2, {30, -12}, {4, 4}},
        };
        for (const auto& [bar, drag, cell] : drags) {
            // The expected place is the node's position before the drag plus the cells it should
            // cross, so it must be worked out before Nudge. A bar expected to stay has an offset
            // of zero and must return to exactly where it lay.
            const Ref<Node> node = lock.m_Triggers.at(bar);
            const Vec2 place =
                node->AnchoredPosition() + (cell - lock.Board().CellOf(bar)).Offset(Vec2(lock.m_GridSize));
            Nudge(player, node->Name(), drag);
            // ASSERT leaves the script here, because the later rows would start from a wrong cell
            // and fail for no reason of their own.
            ASSERT_EQ(lock.Board().CellOf(bar), cell) << drag.x << ',' << drag.y;
            EXPECT_LT(glm::distance(node->AnchoredPosition(), place), 0.01f);
        }
    });
}

TEST_F(BoardLocks, AHuaRongPieceGoesOneFreeCellADrag)
{
    PlayLock<LockHuaRongDaoGame>("HuaRong", [](Player& player, LockHuaRongDaoGame& lock) {
        const auto firstLook = LookOf(&lock);
        // Neither drag may change the look: the first points diagonally for a piece that has no
        // such step to take, and the second is only 4 long.
        Nudge(player, "Piece2", {-90, -90});
        Nudge(player, "Piece7", {0, -4});
        EXPECT_EQ(LookOf(&lock), firstLook);

        Nudge(player, "Piece7", {0, -200});
        EXPECT_EQ(lock.Board().CellOf(7), (Cell{1, 2}));
        // The sideways part, 60, outweighs the 30 upwards, so the piece goes from column 1 to
        // column 0 and stays in row 2.
        Nudge(player, "Piece7", {-60, 30});
        EXPECT_EQ(lock.Board().CellOf(7), (Cell{0, 2}));
    });
}

TEST_F(BoardLocks, APieceIsPutBackWhenItsPopClosesUnderTheFinger)
{
    PlayIn(kRoom, [](Player& player) {
        for (const auto [name, piece] :
             {std::pair{"SparseTray", "Bar1"}, {"HuaRong", "Piece7"}, {"Steamers", "Steamer4"}, {"Rocker", "Knob"}}) {
            const Ref<LockBase> lock = OpenLock(player, name);
            const auto firstLook = LookOf(lock);
            const Vec2 grip = player.SpotOn(player.Find(piece));
            // The finger stays down while the pop closes and lifts a second later. The lock
            // therefore has to end the drag on closing and cannot count on a release to put the
            // piece back.
            player.Press(grip);
            player.MoveTo(grip + Vec2(40, -50));
            lock->Btn_Close();
            player.Wait(1s);
            player.Release();

            OpenLock(player, name);
            EXPECT_EQ(LookOf(lock), firstLook) << name;
            EXPECT_TRUE(Player::FindReachable(piece)) << name;
            // The pop must be gone before the next pair opens its own lock.
            ClosePop(player);
            player.Wait(1s);
        }
    });
}

// Only the top steamer of a hob moves: a drag that begins on one lower down carries the top one.
TEST_F(BoardLocks, ADragFromAnySteamerMovesTheTopOneOfItsHobAndOnlyOntoAHob)
{
    PlayLock<LockHanoiTowerBase>("Steamers", [](Player& player, LockHanoiTowerBase& lock) {
        const auto firstLook = LookOf(&lock);
        // Hobs lie 184 apart. This drag is right sideways but ends 380 off in height, so it hits
        // no hob. The two drags of {20, 60} end too near to reach another hob, and the steamer
        // falls back.
        Nudge(player, "Steamer4", {184, 380});
        Nudge(player, "Steamer4", {20, 60});
        Nudge(player, "Steamer0", {20, 60});
        EXPECT_EQ(LookOf(&lock), firstLook);

        // Stacks are listed from the bottom up. The finger grips 2, the lowest on hob 0, but 4
        // lies on top: {2, 0, 4} becomes {2, 0}, and 4 crosses two hobs to hob 2.
        Nudge(player, "Steamer2", {368, 0});
        EXPECT_THAT(lock.Board().stacks[0], ElementsAre(2, 0));
        EXPECT_THAT(lock.Board().stacks[2], ElementsAre(4));
        Nudge(player, "Steamer0", {368, 0});
        // Steamer 3 is at the bottom of hob 1 with 1 on top, so 1 is the one that goes left to hob
        // 0.
        Nudge(player, "Steamer3", {-184, 0});
        EXPECT_THAT(lock.Board().stacks, ElementsAre(ElementsAre(2, 1), ElementsAre(3), ElementsAre(4, 0)));
    });
}

TEST_F(BoardLocks, TheSteamersAreAsTheyWereLeftAfterAQuit)
{
    PlayLock<LockHanoiTowerBase>("Steamers", [](Player& player, LockHanoiTowerBase&) {
        Nudge(player, "Steamer4", {368, 0});
        Nudge(player, "Steamer1", {184, 0});
        FlushOnPause();
        // _Exit runs no destructors and no exit handlers, so the second visit finds only what had
        // been saved by the flush before it.
        std::_Exit(EXIT_SUCCESS);
    });
    PlayLock<LockHanoiTowerBase>("Steamers", [](Player& player, LockHanoiTowerBase& lock) {
        ASSERT_THAT(lock.Board().stacks, ElementsAre(ElementsAre(2, 0), ElementsAre(3), ElementsAre(4, 1)));
        // Where each steamer is drawn, too.
        const auto topOf = [&](int hob) {
            // The children of a hob run from the top down, the other way round from a stack: the
            // stack {4, 1} has 1 at its end, and here 1 is at the front.
            return player.Find(fmt::format("Hob{}", hob))->GetComponentsInChildren<HanoiTowerPart>().front();
        };
        EXPECT_EQ(topOf(2)->m_Key, 1);
        EXPECT_EQ(topOf(0)->m_Key, 0);
        Solvers::Solve(player, &lock);
    });
}

TEST_F(BoardLocks, JigsawPiecesStayWhereTheyWereLeft)
{
    PlayLock<LockJigsawBase>("Plate", [](Player& player, LockJigsawBase& lock) {
        // Piece 6 is let go 25 off on both axes, about 35.4 in a straight line, and still snaps
        // home. Piece 5 is 27 off on one axis and stays there. One limit on the straight distance
        // for both pieces could not give this result.
        for (const auto [piece, miss] : {std::pair{6, Vec2(25, -25)}, {5, Vec2(0, 27)}}) {
            // The drag is the way from where the piece lies now to its own place plus the miss, so
            // the test does not depend on where the pieces start.
            const Ref<JigsawPart> part = lock.m_Parts.at(piece);
            DragBy(player, part, part->m_RegionPos + miss - part->GetNode().AnchoredPosition());
        }
    });
    PlayLock<LockJigsawBase>("Plate", [](Player& player, LockJigsawBase& lock) {
        const auto missOf = [&](int piece) {
            return glm::distance(lock.m_Parts[piece]->GetNode().AnchoredPosition(), lock.m_Parts[piece]->m_RegionPos);
        };
        EXPECT_EQ(missOf(6), 0);
        // A piece that has come home can no longer be picked up, while the one that missed keeps
        // its place and can still be moved by the solver.
        EXPECT_FALSE(Player::FindReachable("Piece6"));
        EXPECT_NEAR(missOf(5), 27, 0.1);
        Solvers::Solve(player, &lock);
    });
}

TEST_F(BoardLocks, AJigsawShowsOnlyThePiecesThatWereFound)
{
    // The flag has to be saved before the room loads, as the lock reads on opening which pieces to
    // show. Piece 3 stays in the scene with an alpha of 0, so it can still be looked up by name.
    beforeRoom = [] { GameDataMgr::SaveDo("SetPartialPlatePiece2"); };
    PlayLock("PartialPlate", [](Player& player, LockBase&) {
        EXPECT_TRUE(Player::FindReachable("Piece2"));
        EXPECT_FALSE(Player::FindReachable("Piece3"));
        EXPECT_EQ(FindIn<Image>(player, "Piece3")->Alpha(), 0);
    });
}

TEST_F(BoardLocks, AFullJigsawThatWasRefusedOpensOnALaterVisit)
{
    // The solver lays the whole plate but the lock does not open, hence Stuck. The second visit
    // makes no move: with the flag set, opening the pop must be enough to complete the lock.
    PlayLock("LatePlate", [](Player& player, LockBase& lock) { EXPECT_THROW(Solvers::Solve(player, &lock), Stuck); });
    beforeRoom = [] { GameDataMgr::SaveDo("Allowed"); };
    PlayLock("LatePlate", [](Player&, LockBase& lock) { EXPECT_TRUE(lock.IsComplete()); });
}

TEST_F(BoardLocks, ARefusedAnswerLeavesTheLockPlayable)
{
    PlayIn(kRoom, [](Player& player) {
        for (const auto [name, piece] :
             {std::pair{"LateSteamers", "Steamer1"}, {"LateRocker", "Knob"}, {"LateNumbers", "Slot0"}}) {
            EXPECT_THROW(Solvers::Solve(player, OpenLock(player, name)), Stuck);
            // After the refusal the piece must take touches again, and the numbers must have faded
            // back in. A lock without Text children passes that loop with nothing to check.
            EXPECT_TRUE(Player::FindReachable(piece)) << name;
            for (const Ref<Text>& number : player.Find(name)->GetComponentsInChildren<Text>())
                EXPECT_EQ(number->Alpha(), 1);
            ClosePop(player);
            player.Wait(1s);
        }
    });
}

TEST_F(BoardLocks, AMazeTakesItsBallFromTheBagForGood)
{
    beforeRoom = [] { GameDataMgr::_ChapterData->AddGoodsItem("M9_Item3"); };
    PlayLock("CoinMaze", [](Player& player, LockBase& lock) {
        // A tap on the cup without choosing the item first must not place the ball, although the
        // item is in the bag.
        player.Tap("Cup");
        player.Wait(1s);
        EXPECT_EQ(FindIn<Image>(player, "Ball")->Alpha(), 0);

        Solvers::Solve(player, &lock);
        EXPECT_EQ(FindIn<Image>(player, "Ball")->Alpha(), 1);
        Settle(player);
        EXPECT_TRUE(lock.IsComplete());
        EXPECT_EQ(CountInBag("M9_Item3"), 0);
    });
}

TEST_F(BoardLocks, AWrongPathSendsTheRockerHomeFreeToGoAnyWay)
{
    PlayLock<LockRockerBase>("Rocker", [](Player& player, LockRockerBase& lock) {
        Nudge(player, "Knob", {21, 0});
        EXPECT_THAT(lock.m_MyKey1, IsEmpty());
        // The digits fit a 3 by 3 grid counted in rows from 0, with the knob starting in the
        // middle at 4. Right goes to 5, the next push right meets the edge and adds nothing, the
        // slanting push counts as down to 8, and two pushes left pass 7 and reach 6. Five pushes
        // give four digits.
        for (const Vec2 push : {Vec2(24, 0), Vec2(60, 0), Vec2(-30, -60), Vec2(-60, 0), Vec2(-60, 0)})
            Nudge(player, "Knob", push);
        EXPECT_EQ(lock.m_MyKey1, "5876");

        // The try ends on the left edge, and the next starts with a push to the left.
        Nudge(player, "Knob", {0, 60});
        // The push up went from 6 to 3 and ended the try, which sends the knob home to 4. Left
        // from there is 3 again; a knob still held to the left edge would have no way to go and
        // the key would stay empty.
        Nudge(player, "Knob", {-60, 0});
        EXPECT_EQ(lock.m_MyKey1, "3");
    });
}

TEST_F(BoardLocks, SwingingDialsTurnBackAtBothEndsAlsoAfterAReset)
{
    PlayLock("SwingingDials", [](Player& player, LockBase& lock) {
        LockBase::Key seen;
        // Dial 0 reads 1, 2, 1, 0, 1, 2 over its six taps, so it turns back at 2 and again at 0.
        // The two taps on dial 1 in between must not disturb its direction.
        for (const int dial : {0, 0, 1, 1, 0, 0, 0, 0}) {
            player.Tap(lock.m_Triggers[dial]);
            seen.push_back(lock.m_MyKey[dial]);
        }
        EXPECT_THAT(seen, ElementsAre(1, 2, 1, 0, 1, 0, 1, 2));
        player.Wait(1s);
        EXPECT_NEAR(player.Find("Dial0/Knob")->Angle(), 120, 0.01);

        PressReset(player);
        // From the starting state one tap on each of these dials is the answer, so this passes
        // only if the reset undid the eight taps above.
        LockCase::TapTriggers({0, 1})(player, lock);
        WaitUntilStill(player, lock);
        EXPECT_TRUE(lock.IsSolved());
    });
}

TEST_F(BoardLocks, BeadsAreSeenWhereTheRingsCountThem)
{
    PlayLock<LockRotateCircle>("Rings", [](Player& player, LockRotateCircle& lock) {
        LockCase::TapTriggers({2, 0, 0, 2, 1, 2, 2, 1, 0})(player, lock);
        WaitUntilStill(player, lock);
        const RingBoard board = lock.Board();
        // Each place must have exactly one bead within 1 unit of its socket, with the sprite of
        // the colour the board counts there. Two beads on one socket, or none, fail as well. The
        // rings must be still first, or beads would be measured on their way.
        for (int place = 0; place < std::ssize(board.colours); ++place) {
            const Vec2 socket = player.Find(fmt::format("Socket{}", place))->AnchoredPosition();
            std::vector<std::string> there;
            for (const Ref<Image>& image : lock.GetNode().GetComponentsInChildren<Image>()) {
                if (image->Name().starts_with("Bead") && glm::distance(image->GetNode().AnchoredPosition(), socket) < 1)
                    there.push_back(image->GetSprite()->name);
            }
            EXPECT_THAT(there, ElementsAre(fmt::format("rings_bead{}", board.colours[place])));
        }
    });
}

TEST_F(BoardLocks, TheBotUntanglesWhateverAPlayerLeaves)
{
    PlayIn(kRoom, [](Player& player) {
        for (const char* name : {"Rings", "Pebbles", "Weights", "Maze", "TileSwap", "NumberSwap"}) {
            const Ref<LockBase> lock = OpenLock(player, name);
            // Chance may solve the lock early, which ends the tapping, so the solver can also be
            // handed a lock that is already solved.
            for (int taps = 0; taps < 101 && !lock->IsSolved(); ++taps)
                player.Tap(lock->m_Triggers[Random::Range(0, static_cast<int>(lock->m_Triggers.size()))]);
            Solvers::Solve(player, lock);
            Settle(player);
            EXPECT_TRUE(lock->IsComplete()) << name;
        }
    });
}

} // namespace
} // namespace lk
