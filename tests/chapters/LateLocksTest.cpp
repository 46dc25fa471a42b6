// Chapter 3's locks, in the test room that places them all.

#include "bot/solvers/Solvers.h"
#include "bot/walk/Walker.h"
#include "chapters/late/flat303/M3303BJossLock.h"
#include "chapters/late/flat303/M3303PRMedicalLock.h"
#include "chapters/late/ladies/M3LRComicsLock.h"
#include "chapters/late/ladies/M3LRLadiesLock.h"
#include "chapters/late/passage/M3P3_1HanrotaLock.h"
#include "chapters/late/passage/M3P3_1SausageLock.h"
#include "chapters/late/preparationroom/M3PRBoxRotateLock.h"
#include "chapters/late/storageroom/M3SRLightLock.h"
#include "chapters/late/viewingroom/M3VRWallCabinetLock.h"
#include "chapters/late/viewingroom/M3VRWallCabinetLock2.h"
#include "chapters/late/washroom/M3_BLockholeLock.h"
#include "data/records/GameDataMgr.h"
#include "engine/base/Random.h"
#include "engine/ui/graphics/Image.h"
#include "puzzle/operations/OperationItem.h"
#include "scene/pops/PopMgr.h"
#include "support/LockTest.h"

namespace lk {
namespace {

using testing::HasSubstr;

// One room for all the locks, so a test picks its lock by name through OpenLock and not by
// travelling to it.
const std::string kRoom = "M9LateLocks";

// A legal pull that does not solve the ring.
void PullOnce(Player& player, const LockBase& lock)
{
    // The cast is unchecked. It holds because kLocks pairs this move with M3P3_1SausageLock alone,
    // and the other caller passes that type too. The same goes for the casts in the moves below.
    const auto& wheel = static_cast<const M3P3_1SausageLock&>(lock);
    for (int hook = 0; hook < std::ssize(lock.m_Triggers); ++hook) {
        // Each hook is tried on a fresh copy, because TryMove changes the board it is called on.
        // The lock itself is touched only by the tap, once a hook is known to be pulled and not to
        // solve the ring.
        SausageRing ring = wheel.Board();
        if (ring.TryMove(hook) == SausageRing::Outcome::Hung)
            return player.Tap(lock.m_Triggers.at(hook));
    }
    FAIL() << "No hook can be pulled";
}

// One panel cannot be all of an answer of four.
void TapOnePanel(Player& player, const LockBase& lock)
{
    // Picks a panel other than the first of the answer, wrapping round the four: an answer that
    // starts with 3 gives panel 0.
    player.Tap(lock.m_Triggers.at((lock.m_Key.at(0) + 1) % 4));
}

// A turn of a ring that does not solve the box.
void TurnOneRing(Player& player, const LockBase& lock)
{
    const auto& box = static_cast<const M3PRBoxRotateLock&>(lock);
    for (int ring = 0; ring < RingBoard::kRings; ++ring) {
        RingBoard board = box.Board();
        // The rehearsal on the copy shows the colours after the turn, so a ring whose turn would
        // give the key is passed over and the lock stays unsolved for the reset to act on.
        if (board.TryMove(ring) == Outcome::Moved && board.colours != lock.m_Key)
            return player.Tap(lock.m_Triggers.at(ring));
    }
}

// Lifts a ring and sets it down on another post where it may go, unless that solves the tower.
void MoveOneRing(Player& player, const LockBase& lock)
{
    const auto& posts = static_cast<const M3P3_1HanrotaLock&>(lock);
    for (int from = 0; from < 3; ++from) {
        for (int to = 0; to < 3; ++to) {
            TowerBoard board = posts.Board();
            // Six rings on post 2 make the finished tower, so a move that would bring that post to
            // six is not taken.
            if (board.TryMove({from, to}) == Outcome::Moved && board.stacks[2].size() < 6) {
                player.Tap(lock.m_Triggers.at(from));
                // The first tap lifts and the second sets down. The pause lets the lift finish
                // before the second tap is made.
                player.Wait(0.5s);
                return player.Tap(lock.m_Triggers.at(to));
            }
        }
    }
}

// For a lock with one control, where the wrong move is simply a tap at no chosen moment.
void TapOnce(Player& player, const LockBase& lock)
{
    player.Tap(lock.m_Triggers.at(0));
}

// Sets the missing photos in, which is what Skip waits for, and then chooses a frame.
void PlacePhotos(Player& player, const LockBase& lock)
{
    const auto& shelf = static_cast<const M3VRWallCabinetLock&>(lock);
    // NextPlacement gives the next photo to set in, and a null reference, which ends the loop,
    // when none is left.
    while (const Ref<OperationItem> item = shelf.NextPlacement()) {
        // A frame's index in m_MyKey is also the index of its trigger, so the first empty entry
        // tells where to tap: kEmpty at index 2 means trigger 2.
        const auto empty = std::ranges::find(shelf.m_MyKey, M3VRWallCabinetLock::kEmpty);
        Walker(player).Select(item->mCItem.m_SelectItem.m_ItemName);
        player.Tap(lock.m_Triggers.at(empty - shelf.m_MyKey.begin()));
        // The loop must not ask for the next photo before this one counts as placed, or it could
        // be given the same photo again.
        player.WaitUntil([&] { return item->IsComplete(); }, "the photo");
    }
    player.Tap(lock.m_Triggers.at(0));
}

// One row per lock for the shared LockTest checks. A row names a wrong move when the lock needs a
// particular one, and the items that must be in the bag first. The reset flags are cleared where a
// reset does not bring back the opening look; fields left out keep the defaults of LockCase.
const LockCase kLocks[] = {
    {.room = kRoom, .lock = "M3303PRBoxLock"},
    {.room = kRoom, .lock = "M3P3_1SausageLock", .wrongMove = PullOnce},
    {.room = kRoom, .lock = "M3LRComicsLock", .wrongMove = TapOnePanel},
    {.room = kRoom, .lock = "M3PRBoxRotateLock", .wrongMove = TurnOneRing},
    {.room = kRoom, .lock = "M3P3_1HanrotaLock", .wrongMove = MoveOneRing},
    {.room = kRoom, .lock = "M3_BLockholeLock", .wrongMove = TapOnce, .resetRestoresLook = false, .resets = false},
    {.room = kRoom, .lock = "M3LRLadiesLock"},
    {.room = kRoom, .lock = "M3SRLightLock"},
    {.room = kRoom, .lock = "SmallCabinet"},
    {.room = kRoom, .lock = "M3VRWallCabinetLock2", .items = {"M9_Herb0", "M9_Herb1"}},
    // The photos set in stay over a reset.
    {.room = kRoom,
     .lock = "M3VRWallCabinetLock",
     .wrongMove = PlacePhotos,
     .items = {"M9_Herb2", "M9_Comb"},
     .resetRestoresLook = false},
};
INSTANTIATE_TEST_SUITE_P(LateLocks, LockTest, testing::ValuesIn(kLocks), NameOfLock);

TEST(TowerBoard, InTheTowerOfHanoiARingGoesOnlyOnAnEmptyPostOrALargerRing)
{
    // The posts hold {5, 2}, {4, 1} and nothing, listed from the bottom up, so the top rings are 2
    // and 1. Ring 2 may not go on ring 1, but 1 may go on 2, and both may go on the empty post.
    // Lifting from the empty post is refused.
    const struct {
        TowerBoard::Lift lift;
        Outcome outcome;
    } cases[] = {
        {{0, 1}, Outcome::Refused}, {{0, 2}, Outcome::Moved},   {{1, 0}, Outcome::Moved},
        {{1, 2}, Outcome::Moved},   {{2, 0}, Outcome::Refused}, {{2, 2}, Outcome::Refused},
    };
    for (const auto& [lift, outcome] : cases) {
        // The board is built anew for each case, since an accepted move would change the next one.
        // The true at the end turns on the rule about larger rings.
        TowerBoard board{{{5, 2}, {4, 1}, {}}, true};
        EXPECT_EQ(board.TryMove(lift), outcome) << lift.from << " to " << lift.to;
    }
    // Without the flag the same move of ring 2 onto ring 1 is accepted, so the size rule belongs
    // to the Hanoi setting and not to the board as such.
    TowerBoard any{{{5, 2}, {4, 1}, {}}};
    EXPECT_EQ(any.TryMove({0, 1}), Outcome::Moved);
}

class LateLocksTest : public RoomTest {};

TEST_F(LateLocksTest, ARingThatWillNotGoStaysLiftedAndTheTowerIsKeptOverARestart)
{
    PlayIn(kRoom, [](Player& player) {
        const auto posts = OpenLock(player, "M3P3_1HanrotaLock").As<M3P3_1HanrotaLock>();
        const TowerBoard start = posts->Board();
        // A post whose top ring is larger than another post's.
        for (int from = 0; from < 3; ++from) {
            for (int to = 0; to < 3; ++to) {
                TowerBoard board = start;
                // Looks for a move between two posts with rings that the rules refuse. The move is
                // tried last and on a copy, so start stays the layout to compare with. With tops 2
                // and 1, for example, the pair that sets 2 on 1 is the one kept.
                if (from == to || start.stacks[from].empty() || start.stacks[to].empty()
                    || board.TryMove({from, to}) == Outcome::Moved)
                    continue;
                player.Tap(posts->m_Triggers.at(from));
                player.Wait(0.5s);
                player.Tap(posts->m_Triggers.at(to));
                player.Wait(0.5s);
                EXPECT_THAT(Player::Texts(), testing::Contains(HasSubstr("won't go")));
                // A refusal leaves the ring in hand and the board as it was; the player does not
                // have to lift it again.
                EXPECT_EQ(posts->Lifted(), from);
                EXPECT_EQ(posts->Board(), start);
                // A tap on the ring's own post puts it back. This has to come before MoveOneRing,
                // whose first tap is meant to lift: with a ring still in hand it would set that
                // ring down instead.
                player.Tap(posts->m_Triggers.at(from));
                player.Wait(3s);
                EXPECT_EQ(posts->Lifted(), std::nullopt);
                MoveOneRing(player, *posts);
                player.Wait(1s);
                EXPECT_NE(posts->Board(), start);
                // The layout is stored under the lock's name followed by the field's name, and it
                // is stored after each move, not just at the start.
                EXPECT_EQ(GameDataMgr::GetIntArray("M3P3_1HanrotaLockm_MyKey"), posts->m_MyKey);
                return;
            }
        }
        FAIL() << "Every post is empty but one";
    });
    // A second PlayIn is the restart: the room is built again from the record that the first one
    // left.
    PlayIn(kRoom, [](Player& player) {
        const auto posts = OpenLock(player, "M3P3_1HanrotaLock");
        EXPECT_EQ(GameDataMgr::GetIntArray("M3P3_1HanrotaLockm_MyKey"), posts->m_MyKey);
    });
}

TEST_F(LateLocksTest, TheSausageWheelSaysWhyAHookWillNotPullAndKeepsItsStartOverARestart)
{
    PlayIn(kRoom, [&](Player& player) {
        const auto wheel = OpenLock(player, "M3P3_1SausageLock").As<M3P3_1SausageLock>();
        const LockBase::Key start = wheel->m_MyKey;
        EXPECT_EQ(GameDataMgr::GetIntArray("M3P3_1SausageLockm_MyKey"), start);
        // For each reason to refuse, the first hook that gives it is looked for on copies of the
        // board. A reason that the opening board does not offer is passed over.
        for (const auto& [refusal, words] : {std::pair{SausageRing::Outcome::TooFull, "full"},
                                             std::pair{SausageRing::Outcome::NeighbourEmpty, "beside it is empty"}}) {
            for (int hook = 0; hook < 5; ++hook) {
                SausageRing ring = wheel->Board();
                if (ring.TryMove(hook) == refusal) {
                    player.Tap(wheel->m_Triggers.at(hook));
                    player.Wait(0.5s);
                    EXPECT_THAT(Player::Texts(), testing::Contains(HasSubstr(words)));
                    // A refused pull must leave the ring untouched, which also lets the next
                    // reason be checked against the same start.
                    EXPECT_EQ(wheel->m_MyKey, start);
                    player.Wait(3s);
                    break;
                }
            }
        }
        PullOnce(player, *wheel);
        player.Wait(1s);
        EXPECT_NE(wheel->m_MyKey, start);
        // Unlike the tower, the wheel stores its opening layout and not its moves, so a restart
        // gives the same puzzle from the beginning.
        EXPECT_EQ(GameDataMgr::GetIntArray("M3P3_1SausageLockm_MyKey"), start);
    });
    PlayIn(kRoom, [](Player& player) {
        EXPECT_EQ(OpenLock(player, "M3P3_1SausageLock")->m_MyKey, GameDataMgr::GetIntArray("M3P3_1SausageLockm_MyKey"));
    });
}

TEST_F(LateLocksTest, TheComicOpensToTheAnswerAfterOtherTapsAndJudgesWhenThePanelsRest)
{
    PlayIn(kRoom, [](Player& player) {
        const auto comic = OpenLock(player, "M3LRComicsLock").As<M3LRComicsLock>();
        const LockBase::Key answer = comic->m_Key;
        // A wrong tap goes in before the answer to show that earlier taps do not spoil it: with an
        // answer that starts with 3, panel 0 is tapped first.
        player.Tap(comic->m_Triggers.at((answer[0] + 1) % 4));
        for (const int panel : answer)
            player.Tap(comic->m_Triggers.at(panel));
        // The last panel is still playing: the taps are in, and the lock waits for it.
        EXPECT_THAT(comic->Taps(), HasSubstr(std::to_string(answer.back())));
        // The lock judges only when the panels have come to rest, so it must still be unsolved
        // here and solved after the wait.
        EXPECT_FALSE(comic->IsSolved());
        player.Wait(2s);
        EXPECT_TRUE(comic->IsSolved());
    });
}

// A panel stands still while the pop is closed, and the taps start afresh when it opens again.
TEST_F(LateLocksTest, APanelThatPlaysAsTheComicIsClosedDoesNotHoldItUp)
{
    PlayIn(kRoom, [](Player& player) {
        const auto comic = OpenLock(player, "M3LRComicsLock");
        const auto tapAnswer = [&] {
            for (const int panel : comic->m_Key)
                player.Tap(comic->m_Triggers.at(panel));
        };
        tapAnswer();
        // Closed straight after the last tap, while that panel is still playing and before the
        // lock has judged the answer.
        player.Tap("ClosePop");
        player.Wait(2s);
        comic->OpenPop();
        player.Wait(2s);
        // Two things are checked after reopening: the interrupted panel no longer counts as
        // moving, which would keep the lock waiting, and the full answer tapped before the close
        // is forgotten.
        EXPECT_FALSE(comic->IsMoving());
        EXPECT_FALSE(comic->IsSolved());
        // The same taps in one unbroken opening do solve it, so the lock was not left stuck by the
        // close.
        tapAnswer();
        player.Wait(2s);
        EXPECT_TRUE(comic->IsSolved());
    });
}

// The turn of the keyhole's face about z, in degrees. It is read from the node on the screen, so
// it shows what the player sees and not just the lock's own state.
float FaceAngle()
{
    return Player::FindAll("M3_BLockholeLock/Face").at(0)->LocalAngles().z;
}

TEST_F(LateLocksTest, AMissSpringsThePinsOutAndTurnsTheSpinBackUpwards)
{
    PlayIn(kRoom, [](Player& player) {
        const auto face = OpenLock(player, "M3_BLockholeLock").As<M3_BLockholeLock>();
        // Strike a pin first, so that there is one to spring out.
        for (const bool wantPin : {true, false}) {
            player.WaitUntil(
                [&] {
                    // Folds the angle into one sector of 45 degrees. fmod keeps the sign, so 45 is
                    // added and the remainder taken again: -100 gives -10 and then 35, and -110
                    // gives -20 and then 25. The tap is made only between 15 and 30, well inside
                    // the sector, so that the needle is still over it when the tap lands.
                    const float within = std::fmod(std::fmod(FaceAngle(), 45.0f) + 45, 45.0f);
                    return face->IsSpinning() && within > 15 && within < 30
                           && face->HoldsLoosePin(face->SectorUnderNeedle()) == wantPin;
                },
                "the right sector");
            player.Tap(face->m_Triggers.at(0));
            player.Wait(1s);
        }
        // The miss has turned the spin round, and the pin struck in the first pass must be loose
        // again like the others.
        EXPECT_FALSE(face->IsClockwise());
        for (const int sector : face->m_Key)
            EXPECT_TRUE(face->HoldsLoosePin(sector));
        const float angle = FaceAngle();
        player.Wait(0.5s);
        // Anticlockwise is the direction in which z grows, so a larger angle shows that the face
        // really turns that way.
        EXPECT_GT(FaceAngle(), angle);
    });
}

TEST_F(LateLocksTest, TheKeyholeResumesAtItsLevelWithFreshPinsAndStandsStillOnceOpen)
{
    // The level is saved before the room is built, so the lock opens partway through, as after a
    // restart.
    beforeRoom = [] { GameDataMgr::SaveInt("M3_BLockholeLockm_KeyIndex", 1); };
    PlayIn(kRoom, [](Player& player) {
        const auto face = OpenLock(player, "M3_BLockholeLock").As<M3_BLockholeLock>();
        EXPECT_EQ(face->Level(), 1);
        // Just the level is stored, not the pins already struck, so level 1 starts again with its
        // full set of three.
        EXPECT_EQ(face->m_Key.size(), 3u);
        Solvers::Solve(player, face);
        player.Wait(3s);
        EXPECT_TRUE(face->IsComplete());
        const float angle = FaceAngle();
        player.Wait(1s);
        // Exact equality is meant: once open, the face must not move at all, not merely slow down.
        EXPECT_EQ(FaceAngle(), angle);
    });
}

TEST_F(LateLocksTest, TheFlipCardsWantBothRowsRightKeepEachRowAndShowThePadlocksAnswer)
{
    PlayIn(kRoom, [](Player& player) {
        const auto cards = OpenLock(player, "M3LRLadiesLock").As<M3LRLadiesLock>();
        const LockBase::Key answer = cards->m_Key;
        // Sets one row of four by flipping each card until it shows its answer. Both rows share
        // the same four answers, so card 6 is compared with answer[6 % 4], which is answer[2].
        const auto setRow = [&](int first) {
            for (int card = first; card < first + 4; ++card) {
                while (cards->ValueOf(card) != answer[card % 4]) {
                    player.Tap(cards->m_Triggers.at(card));
                    // Lets the flip finish before the card is read again; a tap too early would be
                    // judged by the old face.
                    player.Wait(0.4s);
                }
            }
        };
        setRow(0);
        player.Wait(1s);
        EXPECT_FALSE(cards->IsSolved()) << "one row is not enough";
        // A card of the lower row, turned away from its answer, then the restart.
        player.Tap(cards->m_Triggers.at(4));
        player.Wait(1s);
        // The lower row has its own record, so card 4 is entry 0 there. If nothing was stored,
        // value_or gives an empty key and at(0) throws, which fails the test rather than letting
        // it pass.
        EXPECT_EQ(GameDataMgr::GetIntArray("M3LRLadiesLockm_MyKey2").value_or(LockBase::Key{}).at(0),
                  cards->ValueOf(4));

        // The lipstick marks spell the key of another lock in the room, so they are compared with
        // that lock and not with the cards: a key digit of 2 must show the sprite doodle2.
        const auto padlock = FindLock("Padlock");
        for (int i = 0; i < 3; ++i) {
            const auto mark = Player::FindAll("M3LRLadiesLock/Lipstick/Mark" + std::to_string(i)).at(0);
            EXPECT_EQ(mark->GetComponent<Image>()->GetSprite()->name, "doodle" + std::to_string(padlock->m_Key[i]));
        }
    });
    PlayIn(kRoom, [](Player& player) {
        const auto cards = OpenLock(player, "M3LRLadiesLock").As<M3LRLadiesLock>();
        const auto stored = GameDataMgr::GetIntArray("M3LRLadiesLockm_MyKey2").value_or(LockBase::Key{});
        ASSERT_EQ(stored.size(), 4u);
        for (int card = 0; card < 4; ++card) {
            // After the restart cards 0 to 3 must show the answer set before, while cards 4 to 7
            // must show the lower row as stored, with card 4 still turned.
            EXPECT_EQ(cards->ValueOf(card), cards->m_Key[card]);
            EXPECT_EQ(cards->ValueOf(4 + card), stored[card]);
        }
    });
}

TEST(M3SRLightLock, ThePictureIsSharpOnlyAtTheAnswer)
{
    // The coarse step outweighs all the fine ones, so no other setting cancels out.
    M3SRLightLock lock;
    // The key is set by hand, as no room is built here; BlurOf needs only the key and the setting
    // it is given.
    lock.m_Key = {3, 2};
    // Goes through all 40 settings, 8 coarse by 5 fine, and expects zero blur at {3, 2} alone.
    for (int coarse = 0; coarse < 8; ++coarse) {
        for (int fine = 0; fine < 5; ++fine)
            EXPECT_EQ(lock.BlurOf({coarse, fine}) == 0, coarse == 3 && fine == 2) << coarse << ", " << fine;
    }
}

TEST_F(LateLocksTest, AResetSendsASwingingKnobBackUpItsTravel)
{
    PlayIn(kRoom, [](Player& player) {
        const auto projector = OpenLock(player, "SwingingProjector").As<M3SRLightLock>();
        // One tap fewer than there are steps takes the knob from 0 to the end of its travel: with
        // five steps, four taps bring it to 4, and from there it heads back.
        for (int taps = 0; taps < projector->StepsOf(1) - 1; ++taps) {
            player.Tap(projector->m_Triggers.at(1));
            player.Wait(0.3s);
        }
        ASSERT_TRUE(projector->IsOnItsWayBack(1));
        PressReset(player);
        player.Wait(1s);
        EXPECT_FALSE(projector->IsOnItsWayBack(1));
        // From the bottom, a tap must lead up to 1. This shows that the reset restored the
        // direction as well as the position.
        player.Tap(projector->m_Triggers.at(1));
        player.Wait(0.3s);
        EXPECT_EQ(projector->m_MyKey.at(1), 1);
    });
}

TEST_F(LateLocksTest, EachSkipOfTheCabinetMakesUpOneMedicineAndTheRestCanBeMadeByHand)
{
    PlayIn(kRoom, [](Player& player) {
        const auto cabinet = OpenLock(player, "M3303PRMedicalLock").As<M3303PRMedicalLock>();
        PressSkip(player);
        player.Wait(3s);
        Settle(player);
        // A skip makes up the first medicine only. The lock is still unsolved and no longer
        // skipping, so the player may go on by hand or skip again.
        EXPECT_TRUE(cabinet->IsHandedOut(0));
        EXPECT_FALSE(cabinet->IsHandedOut(1));
        EXPECT_FALSE(cabinet->IsSolved());
        EXPECT_FALSE(cabinet->IsSkipping());
        // The handed-out medicine may be on show in a window of its own, which would cover the
        // cabinet for the taps that follow.
        if (Player::FindReachable("Window_Main/PutAway"))
            player.Tap("Window_Main/PutAway");
        // The next medicine can be skipped too.
        EXPECT_TRUE(Player::FindReachable("Window_Main/Skip"));

        // The first prescription again hands out nothing more.
        player.Tap("M3303PRMedicalLock/Shut");
        for (int drawer = 0; drawer < 6; ++drawer) {
            // An entry other than zero means that the drawer belongs to the prescription, so these
            // taps make up the first medicine a second time.
            if (cabinet->Prescriptions()[0].Array[drawer] != 0)
                player.Tap(cabinet->m_Triggers.at(drawer));
        }
        player.Wait(2s);
        EXPECT_EQ(CountInBag("M9_Herb0"), 1);

        Solvers::Solve(player, cabinet);
        player.Wait(3s);
        Settle(player);
        EXPECT_TRUE(cabinet->IsComplete());
        // Making up the rest must add the two missing herbs without doubling the first one.
        for (const char* herb : {"M9_Herb0", "M9_Herb1", "M9_Herb2"})
            EXPECT_EQ(CountInBag(herb), 1) << herb;
    });
}

TEST_F(LateLocksTest, TheTokensSetInTheCabinetStayOverARestartAndAReset)
{
    // The tokens are put straight into the chapter's bag before the room is built, so the test
    // need not find them.
    beforeRoom = [] {
        GameDataMgr::_ChapterData->AddGoodsItem("M9_Herb0");
        GameDataMgr::_ChapterData->AddGoodsItem("M9_Herb1");
    };
    PlayIn(kRoom, [](Player& player) {
        const auto cabinet = OpenLock(player, "M3VRWallCabinetLock2").As<M3VRWallCabinetLock2>();
        // Nothing in hand: the slot says what is missing.
        player.Tap(cabinet->m_Triggers.at(1));
        player.Wait(0.5s);
        EXPECT_THAT(Player::Texts(), testing::Contains(HasSubstr("still missing")));
        for (const auto& [item, slot] : {std::pair{"M9_Herb0", 1}, std::pair{"M9_Herb1", 3}}) {
            Walker(player).Select(item);
            player.Tap(cabinet->m_Triggers.at(slot));
            player.Wait(2s);
            Settle(player);
        }
        // The tokens fill slots 1 and 3 with the values 0 and 1. The -1 in slot 5 is the gap that
        // the pieces slide into.
        EXPECT_EQ(cabinet->m_MyKey, (LockBase::Key{2, 0, 3, 1, 4, -1}));
        // A tap on slot 4 slides its piece into the gap beside it, so 4 and -1 change places.
        player.Tap(cabinet->m_Triggers.at(4));
        player.Wait(1s);
        EXPECT_EQ(cabinet->m_MyKey, (LockBase::Key{2, 0, 3, 1, -1, 4}));
    });
    // The hook would otherwise run again and hand out the tokens a second time. Here they may come
    // only from the saved layout.
    beforeRoom = [] {};
    PlayIn(kRoom, [](Player& player) {
        const auto cabinet = OpenLock(player, "M3VRWallCabinetLock2").As<M3VRWallCabinetLock2>();
        EXPECT_EQ(cabinet->m_MyKey, (LockBase::Key{2, 0, 3, 1, -1, 4}));
        PressReset(player);
        player.Wait(1s);
        // The reset takes back the slide but not the tokens: the goal is the opening layout with
        // slots 1 and 3 already filled.
        EXPECT_EQ(cabinet->m_MyKey, (LockBase::Key{2, 0, 3, 1, 4, -1}));
    });
}

// The photos are spent once set in, so a reset after a restart keeps them in their frames.
TEST_F(LateLocksTest, ThePhotosSetInTheShelfStayOverARestartAndAReset)
{
    beforeRoom = [] {
        GameDataMgr::_ChapterData->AddGoodsItem("M9_Herb2");
        GameDataMgr::_ChapterData->AddGoodsItem("M9_Comb");
    };
    PlayIn(kRoom, [](Player& player) {
        const auto shelf = OpenLock(player, "M3VRWallCabinetLock").As<M3VRWallCabinetLock>();
        // Fills both frames and then chooses one, so the shelf is left in the middle of a move
        // when the room ends.
        PlacePhotos(player, *shelf);
        Settle(player);
        EXPECT_EQ(std::ranges::count(shelf->m_MyKey, M3VRWallCabinetLock::kEmpty), 0);
    });
    // No photos are given this time, so frames that are full after the reset can owe it only to
    // the record.
    beforeRoom = [] {};
    PlayIn(kRoom, [](Player& player) {
        const auto shelf = OpenLock(player, "M3VRWallCabinetLock").As<M3VRWallCabinetLock>();
        PressReset(player);
        player.Wait(1s);
        EXPECT_EQ(std::ranges::count(shelf->m_MyKey, M3VRWallCabinetLock::kEmpty), 0);
    });
}

// The photos are found in either order: the second goes in while the first is still to be found, and shows itself.
TEST_F(LateLocksTest, ThePhotoInTheBagGoesInWhileTheOtherIsStillMissing)
{
    beforeRoom = [] { GameDataMgr::_ChapterData->AddGoodsItem("M9_Comb"); };
    PlayIn(kRoom, [](Player& player) {
        const auto shelf = OpenLock(player, "M3VRWallCabinetLock").As<M3VRWallCabinetLock>();
        Settle(player);
        // The index of the first empty frame, kept because it serves both for the tap and for the
        // check of what went in.
        const auto empty = std::ranges::find(shelf->m_MyKey, M3VRWallCabinetLock::kEmpty) - shelf->m_MyKey.begin();
        Walker(player).Select("M9_Comb");
        player.Tap(shelf->m_Triggers.at(empty));
        Settle(player);
        // The value written belongs to the photo and not to the frame: the second photo brings 2
        // even though it goes into the first gap.
        EXPECT_EQ(shelf->m_MyKey.at(empty), 2) << "the noon, which the second photo brings";
        EXPECT_EQ(CountInBag("M9_Comb"), 0);
        // The other frame must stay empty, as its photo has not been found yet.
        EXPECT_EQ(std::ranges::count(shelf->m_MyKey, M3VRWallCabinetLock::kEmpty), 1);
    });
}

TEST_F(LateLocksTest, TheCharmRingsTheSameSymbolAfterARestartAndDrawsAgainForABadSave)
{
    PlayIn(kRoom, [](Player& player) {
        const auto charm = OpenLock(player, "M3303BJossLock").As<M3303BJossLock>();
        // The choice is saved as soon as it is drawn. The default of -1 can match no symbol, so a
        // missing record fails the check.
        EXPECT_EQ(GameDataMgr::GetInt("M3303BJossLockm_Index", -1), charm->Chosen());
        EXPECT_EQ(Player::FindAll("M3303BJossLock/Symbol" + std::to_string(charm->Chosen())).size(), 1u);
        // Looks for the next of the four symbols, wrapping round from 3 to 0, and expects it not
        // to be shown.
        EXPECT_TRUE(Player::FindAll("M3303BJossLock/Symbol" + std::to_string((charm->Chosen() + 1) % 4)).empty());
        Snapshot(player, "M3303BJossLock");
    });
    PlayIn(kRoom, [](Player& player) {
        const auto charm = OpenLock(player, "M3303BJossLock").As<M3303BJossLock>();
        EXPECT_EQ(GameDataMgr::GetInt("M3303BJossLockm_Index", -1), charm->Chosen());
    });
    // The choices run from 0 to 3, so 9 stands for a damaged record. The lock has to draw a new
    // one rather than use it as an index.
    beforeRoom = [] { GameDataMgr::SaveInt("M3303BJossLockm_Index", 9); };
    PlayIn(kRoom, [](Player& player) {
        const auto charm = OpenLock(player, "M3303BJossLock").As<M3303BJossLock>();
        EXPECT_GE(charm->Chosen(), 0);
        EXPECT_LT(charm->Chosen(), 4);
    });
}

// The face that each place of the box shows, read from the disc that stands nearest to it.
std::vector<std::string> FacesByPlace(const std::vector<Vec2>& places)
{
    std::vector<std::string> faces;
    std::vector<Ref<Node>> all;
    // Gathers the discs once, one for each place, so places must hold as many points as there are
    // discs.
    for (int disc = 0; disc < std::ssize(places); ++disc)
        all.push_back(Player::FindAll("M3PRBoxRotateLock/Disc" + std::to_string(disc)).at(0));
    for (const Vec2 place : places) {
        // A disc's number says nothing about where it stands after a turn, so each place takes the
        // disc nearest to it. The discs must be at rest, or a place could be given a disc on its
        // way elsewhere.
        const auto nearest = std::ranges::min(
            all, {}, [&](const Ref<Node>& disc) { return glm::distance(Vec2(disc->WorldPosition()), place); });
        faces.push_back(nearest->GetComponent<Image>()->GetSprite()->name);
    }
    return faces;
}

// Discs that show the same face stand for one another in the key but not on the lid, so a turn must move the discs
// that stand on the ring, whatever the key says.
TEST_F(LateLocksTest, TheDiscBoxTurnsTheDiscsThatStandOnTheRingAlsoAfterARestart)
{
    const auto turnAndLook = [](Player& player) {
        const auto box = OpenLock(player, "M3PRBoxRotateLock").As<M3PRBoxRotateLock>();
        std::vector<Vec2> places;
        // The points are noted before any turn, while the discs stand in their opening places;
        // later turns move the discs but not the places.
        for (int disc = 0; disc < 10; ++disc)
            places.push_back(player.Find("M3PRBoxRotateLock/Disc" + std::to_string(disc))->WorldPosition());
        ASSERT_EQ(places.size(), 10u);
        for (const int ring : {1, 0, 2}) {
            player.Tap(box->m_Triggers.at(ring));
            player.Wait(1s);
            std::vector<std::string> expected;
            // m_MyKey lists a face number for each place, and the sprite carries the same number:
            // 3 stands for disc_face3. Comparing the two shows whether the lid agrees with the
            // key.
            for (const int face : box->m_MyKey)
                expected.push_back("disc_face" + std::to_string(face));
            EXPECT_EQ(FacesByPlace(places), expected) << "after turning ring " << ring;
        }
    };
    PlayIn(kRoom, turnAndLook);
    // The second run starts from the layout that the first run's turns left, where discs and
    // places no longer match by number.
    PlayIn(kRoom, turnAndLook);
}

// With LATCHKEY_SHOTS set, each close-up and its how-to-play are pictured in English and in Chinese.
TEST_F(LateLocksTest, EachLockOpensFromItsSpotAndTellsHowToPlayIt)
{
    // Each pair is a spot in the room and the lock that should open from it.
    const std::pair<std::string, std::string> spots[] = {
        {"HerbBox", "M3303PRBoxLock"},         {"Wheel", "M3P3_1SausageLock"},      {"Comic", "M3LRComicsLock"},
        {"DiscBox", "M3PRBoxRotateLock"},      {"Posts", "M3P3_1HanrotaLock"},      {"Keyhole", "M3_BLockholeLock"},
        {"Mirror", "M3LRLadiesLock"},          {"Projector", "M3SRLightLock"},      {"Cabinet", "M3303PRMedicalLock"},
        {"TokenSpot", "M3VRWallCabinetLock2"}, {"ShelfSpot", "M3VRWallCabinetLock"}};
    for (const auto& [language, code] : {std::pair{"en", 2}, std::pair{"zh", 1}}) {
        // Set before PlayIn, so that the game starts in this language; the tag goes along for the
        // pictures.
        options.language = code;
        PlayIn(kRoom, [&](Player& player) { PictureEachLock(player, spots, language); });
    }
}

} // namespace
} // namespace lk
