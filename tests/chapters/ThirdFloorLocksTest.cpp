// The puzzles of the washroom's side of chapter 3 that are played in their own rooms: the mirror, the girl's puppet,
// the fireflies and the slide.

#include "bot/monkey/Monkey.h"
#include "bot/solvers/BoardSolvers.h"
#include "bot/solvers/Solvers.h"
#include "bot/walk/Walker.h"
#include "chapters/late/ladies/M3LRScraperItem.h"
#include "chapters/late/preparationroom/M3PRDrawItem.h"
#include "chapters/late/preparationroom/M3PRDrawShadow.h"
#include "chapters/late/preparationroom/M3PRDrawShadowItem.h"
#include "chapters/late/preparationroom/M3PRJigsawItem.h"
#include "chapters/late/preparationroom/M3PRJigsawShadow.h"
#include "chapters/late/storageroom/M3SRGlowwormLock.h"
#include "chapters/late/storageroom/M3SRPrescriptionLookDetails.h"
#include "data/records/GameDataMgr.h"
#include "engine/ui/PointerTargets.h"
#include "engine/ui/graphics/Image.h"
#include "puzzle/rooms/PanelMgr.h"
#include "story/dialogue/Window_Chat.h"
#include "support/LockTest.h"
#include "ui/windows/WindowManager.h"

namespace lk {
namespace {

// Covers a crack, which judges nothing.
void CoverOneCrack(Player& player, const LockBase& lock)
{
    // The cast relies on the table below, which pairs this move with M3SRGlowwormLock alone;
    // another lock's row must not use it.
    const auto& wall = static_cast<const M3SRGlowwormLock&>(lock);
    // OpenSpots gives indices into m_Triggers. The move is made on a fresh board, where at least
    // one crack is open.
    player.Tap(lock.m_Triggers.at(wall.OpenSpots().at(0)));
}

// Drops a piece well away from its place.
void DropOnePieceAside(Player& player, const LockBase& lock)
{
    const auto& jigsaw = static_cast<const M3PRJigsawShadow&>(lock);
    // Any piece would do, and the first is there as long as the puzzle has parts at all.
    const Ref<M3PRJigsawItem> piece = jigsaw.Parts().at(0);
    // Both ends of the drag are measured before it starts. The drop lies 60 screen units in y from
    // where the piece is now, not from its place.
    player.Drag(PointerTargets::ScreenBounds(&piece->GetNode()).Centre(),
                PointerTargets::ScreenBounds(&piece->GetNode()).Centre() + Vec2(0, 60));
}

// The word typed but for its last letter, which fills the line and is judged wrong.
void MistypeLastLetter(Player& player, const LockBase& lock)
{
    // A copy, so changing the last entry leaves the lock's own answer alone. The key must not be
    // empty.
    LockBase::Key entry = lock.m_Key;
    // The replacement always differs from the right letter: an entry ending in 4 now ends in 0,
    // and one ending in 0 ends in 1.
    entry.back() = entry.back() == 0 ? 1 : 0;
    // Each entry of the key is the index of the trigger that types it.
    for (const int key : entry)
        player.Tap(lock.m_Triggers.at(key));
}

// A whole word of the ring's letters, but the wrong one: HOLE.
void SpellHole(Player& player, const LockBase&)
{
    // The keys are tapped by node name and not by index, so this move does not depend on the
    // lock's trigger order.
    for (const char* key : {"Key3", "Key8", "Key5", "Key2"})
        player.Tap(key);
}

// Each row is run through the shared LockTest cases. Fields left out keep the defaults of
// LockCase; the landscape, for one, names no wrong move. The flags are steps that have to be done
// before the lock can be played, such as the colouring before the puppet's jigsaw.
const LockCase kLocks[] = {
    {.room = "M3_LadiesRoom", .lock = "M3LRDiaryLock", .wrongMove = SpellHole, .chapter = 3},
    {.room = "M3_PreparationRoom", .lock = "M3PRLandscapeLock", .chapter = 3},
    {.room = "M3_StorageRoom", .lock = "M3SRTypewriterLock", .wrongMove = MistypeLastLetter, .chapter = 3},
    // A reset draws the plastered crack again. With the lantern already lit, a tap in the room cannot spend the jar.
    {.room = "M3_StorageRoom",
     .lock = "M3SRGlowwormLock",
     .wrongMove = CoverOneCrack,
     .flags = {"M3SRTypewriterLock", "UseM3_Item15"},
     .resetRestoresLook = false,
     .chapter = 3},
    {.room = "M3_PreparationRoom",
     .lock = "M3PRJigsawShadow",
     .wrongMove = DropOnePieceAside,
     .flags = {"M3PRDrawShadow"},
     .resets = false,
     .chapter = 3},
};
// NameOfLock makes the test names from the rows, and GoogleTest requires those names to be unique
// within the suite.
INSTANTIATE_TEST_SUITE_P(ThirdFloorLocks, LockTest, testing::ValuesIn(kLocks), NameOfLock);

class ThirdFloorLocksTest : public RoomTest {
protected:
    ThirdFloorLocksTest() { chapter = 3; }
};

Ref<M3SRGlowwormLock> OpenWall(Player& player)
{
    // The jar is out of the typewriter's drawer.
    GameDataMgr::SaveDo("M3SRTypewriterLock");
    // The flag is saved first, because the wall cannot be played without the jar. Callers are
    // already in the storage room when they call this.
    return OpenLock(player, "M3SRGlowwormLock").As<M3SRGlowwormLock>();
}

TEST_F(ThirdFloorLocksTest, FiveCracksCanBeCoveredAndACoveredOneGivesItsPatchBack)
{
    PlayIn("M3_StorageRoom", [](Player& player) {
        const Ref<M3SRGlowwormLock> wall = OpenWall(player);
        // The list is taken once, before any tap, since OpenSpots shrinks as the cracks are
        // covered.
        const std::vector<int> open = wall->OpenSpots();
        ASSERT_EQ(open.size(), 6u);
        // Six taps for five patches. The sixth finds none left, so the last crack of the list
        // stays open and the count stops at five.
        for (const int crack : open)
            player.Tap(wall->m_Triggers.at(crack));
        player.Wait(1s);
        EXPECT_EQ(wall->BlindCount(), 5);
        EXPECT_EQ(wall->OpenSpots(), std::vector{open.back()});

        // A tap on a covered crack takes its patch off: five covered become four, and the open
        // ones go from one to two.
        player.Tap(wall->m_Triggers.at(open.front()));
        player.Wait(1s);
        EXPECT_EQ(wall->BlindCount(), 4);
        EXPECT_EQ(wall->OpenSpots().size(), 2u);
    });
}

TEST_F(ThirdFloorLocksTest, ABlowWithoutAPatchOnlySaysSoAndThreeThatLeaveItSomewhereToLandStartOver)
{
    PlayIn("M3_StorageRoom", [](Player& player) {
        const Ref<M3SRGlowwormLock> wall = OpenWall(player);
        player.Tap("Blow");
        EXPECT_THAT(Player::Texts(), testing::Contains(testing::HasSubstr("cracks are covered")));
        // A refused blow is not counted, so it does not bring the board nearer to starting over.
        EXPECT_EQ(wall->BlowCount(), 0);

        // One patch is enough to be allowed to blow, and it leaves five cracks open for the
        // firefly to land in.
        player.Tap(wall->m_Triggers.at(wall->OpenSpots().at(0)));
        for (int blow = 0; blow < 3; ++blow) {
            // Each blow waits for the last flight to end, so that the three taps count as three
            // blows.
            player.WaitUntil([&] { return !wall->IsBlowing(); }, "the firefly to land");
            player.Tap("Blow");
        }
        // The count falling back to zero is the sign of the restart. What she says on the way is
        // read on by the helper.
        ReadOnUntil(player, [&] { return wall->BlowCount() == 0; }, "the board to start over");
        EXPECT_EQ(wall->BlindCount(), 0);
        EXPECT_EQ(wall->OpenSpots().size(), 6u);
        EXPECT_FALSE(wall->IsSolved());
    });
}

// The patches come off before the cracks are drawn again, so that none is drawn as a crack of its own.
TEST_F(ThirdFloorLocksTest, AResetWithPatchesOnDrawsTheCracksAgainBare)
{
    PlayIn("M3_StorageRoom", [](Player& player) {
        const Ref<M3SRGlowwormLock> wall = OpenWall(player);
        // OpenSpots is asked anew on each pass. The crack just covered has left the list, so the
        // second tap covers another one instead of taking the first patch off.
        for (int patch = 0; patch < 2; ++patch)
            player.Tap(wall->m_Triggers.at(wall->OpenSpots().at(0)));
        player.Wait(1s);
        PressReset(player);
        player.Wait(1s);
        EXPECT_EQ(wall->BlindCount(), 0);
        // The values are counted and not compared place by place, because a reset draws again and
        // the entry that holds the 1 may be a different one.
        EXPECT_EQ(std::ranges::count(wall->m_MyKey, 0), 6);
        EXPECT_EQ(std::ranges::count(wall->m_MyKey, 1), 1);
    });
}

// The pattern paper is seen once its remark has been said: a quit in the middle of the remark brings both back.
TEST_F(ThirdFloorLocksTest, ThePatternIsSeenOnlyOnceWhatSheSaysOfItHasBeenSaid)
{
    beforeRoom = [] { GameDataMgr::SaveDo("M3PRLandscapeLock"); };
    // True only while this very remark is on: the window must exist, be open and hold paragraph
    // C3_231. Finding the window alone would not tell whether it is showing.
    const auto sayingTheRemark = [] {
        const auto chat = WindowManager::FindWindow<Window_Chat>();
        return chat && chat->isOpen && chat->ParagraphId() == "C3_231";
    };
    PlayIn("M3_PreparationRoom", [&](Player& player) {
        player.Tap("Pattern");
        player.WaitUntil(sayingTheRemark, "the remark on the pattern");
        // The run ends right after this, with the remark still on the screen; that is the quit in
        // the middle.
        EXPECT_FALSE(GameDataMgr::IsDo("OpenM3PRPaper"));
    });
    // An empty hook, so that the resumed game has only what the first run saved.
    beforeRoom = [] {};
    Resume([&](Player& player) {
        EXPECT_FALSE(GameDataMgr::IsDo("OpenM3PRPaper"));
        EXPECT_FALSE(GameDataMgr::IsDo("C3_231"));
        player.Wait(2s);
        player.Tap("Pattern");
        player.WaitUntil(sayingTheRemark, "the remark again");
        // Settling reads the remark to its end, and only then is the paper marked as seen.
        Walker(player).Settle();
        EXPECT_TRUE(GameDataMgr::IsDo("OpenM3PRPaper"));
    });
}

// The colouring and its per-part skips.

void HoldTheBrush()
{
    // The paper has been seen and the brush taken. The item is put in the bag separately, since a
    // saved flag does not add it.
    for (const char* flag : {"OpenM3PRPaper", "TakeM3_Item29"})
        GameDataMgr::SaveDo(flag);
    GameDataMgr::_ChapterData->AddGoodsItem("M3_Item29");
}

Ref<M3PRDrawShadow> OpenColouring(Player& player)
{
    return OpenLock(player, "M3PRDrawShadow").As<M3PRDrawShadow>();
}

TEST_F(ThirdFloorLocksTest, EachSkipOfTheColouringFinishesOnePartAndTheLastOpensIt)
{
    beforeRoom = [] { HoldTheBrush(); };
    PlayIn("M3_PreparationRoom", [](Player& player) {
        const Ref<M3PRDrawShadow> lock = OpenColouring(player);
        EXPECT_EQ(lock->ActivePart(), 0);
        // Three skips bring parts 1, 2 and 3 forward in turn, and the lock must stay unsolved
        // through all of them.
        for (int part = 0; part < 3; ++part) {
            PressSkip(player);
            player.WaitUntil([&] { return lock->ActivePart() == part + 1; }, "the next part");
            // The part that was left is checked a little later than the index, to give its finish
            // time to play.
            player.Wait(1.5s);
            EXPECT_TRUE(lock->Parts()[part]->IsComplete()) << part;
            EXPECT_FALSE(lock->IsSolved());
        }
        // The fourth skip finishes the last part. No part follows it, so the wait is for the whole
        // lock.
        PressSkip(player);
        player.WaitUntil([&] { return lock->IsComplete(); }, "the colouring to be done");
    });
}

TEST_F(ThirdFloorLocksTest, AWrongColourCoversAnAreaWithoutFinishingItAndTheRightOneOverItDoes)
{
    beforeRoom = [] { HoldTheBrush(); };
    PlayIn("M3_PreparationRoom", [](Player& player) {
        const Ref<M3PRDrawShadow> lock = OpenColouring(player);
        Walker(player).Select("M3_Item29");
        player.Wait(0.5s);
        const Ref<M3PRDrawItem> hair = lock->Parts()[0]->Areas()[0];
        // Paints by hand: picks a colour by its trigger index, then sweeps the area's bounds from
        // side to side in rows 12 apart.
        const auto paint = [&](int colour) {
            player.Tap(lock->m_Triggers.at(colour));
            player.Wait(0.6s);
            const Rect area = PointerTargets::ScreenBounds(&hair->GetNode());
            // The stroke starts at the centre, where the press is sure to fall within the area's
            // bounds.
            player.Press(area.Centre());
            // The limit lies one row past the bottom so that the edge is covered. An area 30 high
            // gets rows at 0, 12, 24 and 36.
            for (float y = area.min.y; y < area.max.y + 12; y += 12) {
                player.MoveTo({area.min.x, y});
                player.MoveTo({area.max.x, y});
            }
            player.Release();
            player.Wait(1.5s);
        };
        // One of the other three colours, whichever is right: 2 gives 3, and 3 wraps round to 0.
        paint((hair->RightColour() + 1) % 4);
        EXPECT_FALSE(hair->IsComplete());
        // The area is not reset in between, so the right colour has to win over the wrong one
        // already there.
        paint(hair->RightColour());
        EXPECT_TRUE(hair->IsComplete());
    });
}

TEST_F(ThirdFloorLocksTest, AfterARestartTheSamePartIsForwardAndTheBrushKeepsItsColour)
{
    beforeRoom = [] { HoldTheBrush(); };
    PlayIn("M3_PreparationRoom", [](Player& player) {
        const Ref<M3PRDrawShadow> lock = OpenColouring(player);
        PressSkip(player);
        player.WaitUntil([&] { return lock->ActivePart() == 1; }, "the body to come forward");
        Walker(player).Select("M3_Item29");
        player.Tap(lock->m_Triggers.at(2));
        player.Wait(1s);
    });
    // The brush must come from the save and not from a second HoldTheBrush, so the hook is emptied
    // before the restart.
    beforeRoom = [] {};
    Resume([](Player& player) {
        const Ref<M3PRDrawShadow> lock = OpenColouring(player);
        player.Wait(1s);
        EXPECT_EQ(lock->ActivePart(), 1);
        EXPECT_EQ(lock->ChosenColour(), 2);
        EXPECT_TRUE(lock->Parts()[0]->IsComplete());
        // Only the part that is forward takes paint: the first is finished, the second is open,
        // and the third has to wait its turn.
        EXPECT_TRUE(lock->Parts()[1]->Areas()[0]->IsPaintable());
        EXPECT_FALSE(lock->Parts()[2]->Areas()[0]->IsPaintable());
    });
}

TEST_F(ThirdFloorLocksTest, TheColouringCanStillBeFinishedAfterAMonkey)
{
    beforeRoom = [] { HoldTheBrush(); };
    // The game and the monkey share one seed, so a run can be repeated by passing the same
    // random_seed flag. With that flag at 0 the seed is 1.
    options.seed = GTEST_FLAG_GET(random_seed) + 1;
    PlayIn("M3_PreparationRoom", [&](Player& player) {
        Monkey monkey(player, *options.seed);
        Ref<M3PRDrawShadow> lock = OpenColouring(player);
        for (int round = 0; round < 5; ++round) {
            monkey.DwellOn(lock);
            monkey.Play(8);
            Walker(player).CloseWindows();
            // The monkey may have left the room, which empties the Ref. The room has to come back
            // first, because the lock is opened from inside it.
            if (!lock)
                EnterRoom(player, "M3_PreparationRoom");
            if (!lock || !lock->GetNode().IsActiveInHierarchy())
                lock = OpenColouring(player);
        }
        // Random taps may have finished the colouring already; the solver is needed only if they
        // have not.
        if (!lock->IsSolved()) {
            Walker(player).Select("M3_Item29");
            Solvers::Solve(player, lock);
        }
        player.WaitUntil([&] { return lock->IsComplete(); }, "the colouring to be done");
    });
}

// A quit after the last part, before the lock's own flag, still opens it with the pop.
TEST_F(ThirdFloorLocksTest, AColouringLeftFinishedOpensWhenItsPopDoes)
{
    beforeRoom = [] {
        HoldTheBrush();
        // The index counts finished parts, so 4 lies past the last of the parts numbered 0 to 3.
        // The key is the lock's name joined directly to the field's name. The lock's own flag is
        // left unset on purpose.
        GameDataMgr::SaveString("M3PRDrawShadowm_ShadowIndex", "4");
    };
    PlayIn("M3_PreparationRoom", [](Player& player) {
        const Ref<M3PRDrawShadow> lock = OpenColouring(player);
        player.WaitUntil([&] { return lock->IsComplete(); }, "the colouring to pay out");
        Settle(player);
        EXPECT_TRUE(player.Find("Coloured")->IsActive());
    });
}

// A drop snaps within the tolerance on both axes, and not beyond it on either.
TEST_F(ThirdFloorLocksTest, APuppetPieceSnapsOnlyWithinItsTolerance)
{
    beforeRoom = [] { GameDataMgr::SaveDo("M3PRDrawShadow"); };
    PlayIn("M3_PreparationRoom", [](Player& player) {
        const Ref<M3PRJigsawShadow> lock = OpenLock(player, "M3PRJigsawShadow").As<M3PRJigsawShadow>();
        const Ref<M3PRJigsawItem> legs = lock->Parts().at(0);
        // Two drops miss by 40 on a single axis, and the last is off by 20 on both. The drop that
        // snaps comes last, so the misses are tried on a piece that is still loose.
        const Vec2 missBy[] = {{40, 0}, {0, -40}, {20, 20}};
        for (const Vec2 miss : missBy) {
            // The drag is relative, so the piece's present position is taken off the target. With
            // the place at (100, 0), the piece at (10, 5) and a miss of (40, 0), it is dragged by
            // (130, -5) and lands at (140, 0).
            const Vec2 aim = legs->Place() + miss - legs->GetNode().AnchoredPosition();
            DragBy(player, &legs->GetNode(), aim);
            player.Wait(0.5s);
            EXPECT_EQ(legs->IsPlaced(), miss == Vec2(20, 20)) << miss.x << ", " << miss.y;
        }
    });
}

TEST_F(ThirdFloorLocksTest, TheMirrorTakesOnlyTheHandkerchiefAndKeepsWhatWasWipedWhenTheFingerLifts)
{
    beforeRoom = [] { GameDataMgr::_ChapterData->AddGoodsItem("M3_Item10"); };
    PlayIn("M3_LadiesRoom", [](Player& player) {
        player.Tap("Mirror");
        Settle(player);
        const Ref<M3LRScraperItem> mirror = FindIn<M3LRScraperItem>(player, "Wipe");
        const Rect glass = PointerTargets::ScreenBounds(&mirror->GetNode());
        // One press, then rows 24 apart between the two x values, then a release, so each call is
        // a single stroke.
        const auto rub = [&](float fromX, float toX) {
            player.Press({fromX, glass.Centre().y});
            for (float y = glass.min.y; y < glass.max.y; y += 24) {
                player.MoveTo({fromX, y});
                player.MoveTo({toX, y});
            }
            player.Release();
        };
        // With nothing selected a rub over the whole glass wipes nothing: coverage starts at 1 and
        // falls as the glass is cleared.
        rub(glass.min.x, glass.max.x);
        EXPECT_FLOAT_EQ(mirror->Coverage(), 1);

        Walker(player).Select("M3_Item10");
        // Only the right half is rubbed, so the glass is left partly wiped when the finger lifts.
        rub(glass.Centre().x, glass.max.x);
        const float half = mirror->Coverage();
        EXPECT_LT(half, 0.9f);
        rub(glass.min.x, glass.max.x);
        // The second stroke goes on from what the first one left, so coverage falls below the
        // earlier figure.
        EXPECT_LT(mirror->Coverage(), half);
        player.WaitUntil([&] { return mirror->IsComplete(); }, "the mirror to be wiped");
        // The handkerchief is used up once the mirror is done.
        EXPECT_EQ(CountInBag("M3_Item10"), 0);
        // The wiped glass lets a tap through to the close-up, and says nothing amiss.
        Settle(player);
        player.TapAt(glass.Centre());
        Settle(player);
    });
}

TEST_F(ThirdFloorLocksTest, TheSlideNamesTheFiguresAcupointsInTheOrderOfTheirNumbers)
{
    // The puppet's state is written as saved, under the lock's name joined to its field. The ones
    // stand at indices 1, 3, 4, 6 and 7, counted from zero, and those indices are the list
    // expected below.
    beforeRoom = [] { GameDataMgr::SaveIntArray("M3303PRPuppetLockm_Key", {0, 1, 0, 1, 1, 0, 1, 1}); };
    PlayIn("M3_StorageRoom",
           [](Player&) { EXPECT_EQ(M3SRPrescriptionLookDetails::Acupoints(), (std::vector{1, 3, 4, 6, 7})); });
}

} // namespace
} // namespace lk
