/*
 * Plays a test chapter through a simulated player and checks rooms, locks, the lens, the bag and
 * the saved flags. Resume and PlayIn start a game and run the steps given to them; the first test
 * calls Resume twice, so that its second half meets what the first one saved. Settle lets things
 * come to rest, and the tests leave it out where they look at a state in between. The later tests
 * cover advertisements, rooms and chapters that cannot be opened, and the change from one chapter
 * to the next.
 */
#include "core/Tools.h"
#include "data/records/GameDataMgr.h"
#include "data/remote/AdsRemoteConfig.h"
#include "engine/render/Material.h"
#include "engine/ui/PointerTargets.h"
#include "engine/ui/graphics/Image.h"
#include "puzzle/lens/MindVision.h"
#include "puzzle/locks/LockBase.h"
#include "puzzle/rooms/MissionBase.h"
#include "puzzle/rooms/MissionMgr.h"
#include "puzzle/rooms/PanelBase.h"
#include "puzzle/rooms/PanelMgr.h"
#include "scene/GameRoot.h"
#include "scene/pops/PopMgr.h"
#include "services/ads/AdsMgr.h"
#include "support/RoomTest.h"
#include "ui/curtains/UITransition.h"
#include "ui/windows/WindowBase.h"

namespace lk {
namespace {

using ChapterTest = RoomTest;
using testing::ElementsAre;

void TapAndSettle(Player& player, std::string_view name)
{
    player.Tap(name);
    Settle(player);
}

// Rubs in one unbroken press, with rows 30 apart from the area's low edge up to the given share of
// its height. For a height of 300 and a share of 0.4 the rows lie at 0, 30, 60, 90 and 120. A
// share of 1 covers the whole surface.
void Rub(Player& player, Ref<Node> surface, float share)
{
    const Rect area = PointerTargets::ScreenBounds(surface);
    player.Press({area.min.x + 5, area.min.y + 5});
    for (float y = area.min.y; y <= area.min.y + area.Size().y * share; y += 30) {
        player.MoveTo({area.min.x, y});
        player.MoveTo({area.max.x, y});
    }
    player.Release();
}

TEST_F(ChapterTest, IsPlayedByHandAndFoundAsItWasLeft)
{
    Resume([](Player& player) {
        EXPECT_EQ(OpenRoom(), "M9Hall");
        Snapshot(player, "hall");

        player.Tap("Door");
        // No Settle before this, since the text has to be caught while it is shown.
        EXPECT_THAT(Player::Texts(), testing::Contains("Not yet."));
        TapAndSettle(player, "Key");
        SelectItem(player, "M9_Item1");
        TapAndSettle(player, "Door");
        // Opening the door uses up the key.
        EXPECT_EQ(CountInBag("M9_Item1"), 0);

        player.Tap("Chest");
        const auto chest = FindIn<LockBase>(player, "ChestLock");
        player.Tap("Lamp1");
        // Lamp1 changes itself and both neighbours. After the reset, Lamp0 and Lamp3 together
        // solve the lock.
        EXPECT_THAT(chest->m_MyKey, ElementsAre(1, 1, 1, 0));
        Snapshot(player, "lock");
        PressReset(player);
        EXPECT_THAT(chest->m_MyKey, ElementsAre(0, 0, 0, 0));
        player.Tap("Lamp0");
        TapAndSettle(player, "Lamp3");
        EXPECT_EQ(CountInBag("M9_Item2"), 1);
        // The solved lock closes its pop by itself, without a ClosePop here.
        EXPECT_FALSE(PopMgr::IsHavePop());

        // The coin can be reached only once the lens has been dragged over it, and taking it puts
        // the lens away.
        EXPECT_FALSE(Player::FindReachable("Coin"));
        player.Tap("Window_Main/Phone");
        player.Drag({400, 400}, {330, 440});
        Snapshot(player, "lens");
        TapAndSettle(player, "Coin");
        EXPECT_FALSE(GameRoot::Instance->m_IsMindVision);

        TapAndSettle(player, "Door");
        EXPECT_EQ(OpenRoom(), "M9Study");
        player.Drag(player.Find("Ember"), player.Find("Socket"));
        Settle(player);

        SelectItem(player, "M9_Item2");
        Rub(player, player.Find("Dust"), 0.4f);
        // Two fifths of the surface are not enough to count as cleaned, so the second pass must
        // cover all of it.
        EXPECT_FALSE(GameDataMgr::IsDo("Dust"));
        Snapshot(player, "study");
        Rub(player, player.Find("Dust"), 1);
        Settle(player);

        player.Tap("Casket");
        PressSkip(player);
        Settle(player);
    });

    // Starts again from the saved game. Nothing is solved a second time here, so the flags, the
    // bag and the rooms must come from what was saved.
    Resume([](Player& player) {
        EXPECT_EQ(OpenRoom(), "M9Study");
        for (const char* flag : {"Key", "Door", "ChestLock", "Secret", "Coin", "Ember", "Dust", "CasketLock"})
            EXPECT_TRUE(GameDataMgr::IsDo(flag)) << flag;
        EXPECT_EQ(CountInBag("M9_Item2"), 0);
        EXPECT_EQ(CountInBag("M9_Item3"), 2);
        // The ember lies where it was dropped, which need not be the exact centre, hence the wide
        // tolerance.
        EXPECT_LT(glm::distance(player.Find("Ember")->AnchoredPosition(), Vec2(170, 120)), 50);
        EXPECT_FALSE(Player::FindReachable("Dust"));
        Snapshot(player, "study-restored");

        player.Tap("Casket");
        EXPECT_EQ(Player::FindAll("CasketLock/Flame").size(), 4);
        // A solved lock still opens as a picture, but its lamps no longer react and it offers no
        // skip.
        EXPECT_FALSE(Player::FindReachable("Lamp0"));
        EXPECT_THAT(Player::FindAll("Window_Main/Skip"), testing::IsEmpty());
        ClosePop(player);

        TapAndSettle(player, "Back");
        EXPECT_THAT(Player::FindAll("M9Hall/Key"), testing::IsEmpty());
        TapAndSettle(player, "Door");
        EXPECT_EQ(OpenRoom(), "M9Study");
    });
}

TEST_F(ChapterTest, AnArrowChatsOnceAndTheNameWaitsForTheOpeningChat)
{
    Resume([](Player& player) {
        player.Tap("ToShed");
        player.Find("Window_Chat");
        // The room changes only after the chat that belongs to the arrow has been read.
        EXPECT_FALSE(PanelMgr::IsSwitching());
        player.Wait(2s);
        player.Tap("ChatArea");
        player.WaitUntil([] { return OpenRoom() == "M9Shed"; }, "the shed");
        player.Wait(1s);
        // The room is open, but its name is held back while its opening chat is on screen. It
        // appears after Settle has gone through the chat.
        EXPECT_THAT(Player::Texts(), testing::Not(testing::Contains("Shed")));
        Settle(player);
        EXPECT_THAT(Player::Texts(), testing::Contains("Shed"));
        EXPECT_TRUE(GameDataMgr::IsDo("OpenM9Shed"));

        TapAndSettle(player, "Back");
        // The chat is saved as read, so this time the arrow leads straight to the shed.
        player.Tap("ToShed");
        player.WaitUntil([] { return OpenRoom() == "M9Shed"; }, "the shed");
        Settle(player);
        // Going back and forth must not leave earlier rooms or their arrows behind.
        EXPECT_EQ(MissionMgr::NowMission->GetNode().ChildCount(), 1);
        EXPECT_EQ(GameRoot::Instance->m_Arrows->ChildCount(), 1);
    });
}

TEST_F(ChapterTest, TheLensKeepsItsBoundsAndSendsItemsHomeWhenTheRoomChanges)
{
    Resume([](Player& player) {
        const Ref<MindVision> lens = GameRoot::Instance->m_MindVision;
        player.Tap("Window_Main/Phone");
        const Ref<Node> secret = player.Find("Secret");
        const Vec3 seenAt = secret->WorldPosition();
        player.Drag({20, 300}, {620, 1000});
        // The drag covers 600 by 700, but the lens stops at its bounds of 320 and 400.
        EXPECT_EQ(lens->GetNode().AnchoredPosition(), Vec2(320, 400));
        // The item hangs in the lens and must move against it, so that it seems to stay in its
        // place in the room.
        EXPECT_LT(glm::distance(secret->WorldPosition(), seenAt), 1e-4f);

        player.Tap("Note");
        EXPECT_FALSE(secret->IsActive()) << "a room's item does not show over a pop";
        ClosePop(player);
        // Closing the pop leaves the lens switched off and back at its origin.
        EXPECT_FALSE(lens->IsInMindVision());
        EXPECT_EQ(lens->GetNode().AnchoredPosition(), Vec2(0));

        player.Tap("Window_Main/Phone");
        EnterRoom(player, "M9Study");
        // The item was in the lens when the room changed. It must go with its room and not stay
        // behind under the lens.
        EXPECT_FALSE(secret);
        EXPECT_EQ(lens->m_ItemParent->ChildCount(), 0);
    });
}

TEST_F(ChapterTest, AWideRoomScrollsToADoorThatWaitsForAPainting)
{
    PlayIn("M9Corridor", [](Player& player) {
        EXPECT_FALSE(GameDataMgr::IsDo("Hand"));
        player.Drag({600, 250}, {20, 250});
        // The scrolling runs on after the finger is lifted, and Hand is saved only once it has got
        // there.
        player.Wait(2s);
        EXPECT_TRUE(GameDataMgr::IsDo("Hand"));

        TapAndSettle(player, "FarDoor");
        // The door does nothing until the mural is painted; half of it is not enough.
        EXPECT_EQ(OpenRoom(), "M9Corridor");
        Rub(player, player.Find("Mural"), 0.5f);
        Snapshot(player, "painting");
        Rub(player, player.Find("Mural"), 1);
        player.Wait(2s);
        EXPECT_EQ(FindIn<Image>(player, "Veil")->GetMaterial()->GetFloat("_Progress"), 1);
        TapAndSettle(player, "FarDoor");
        EXPECT_EQ(OpenRoom(), "M9Hall");

        EnterRoom(player, "M9Corridor");
        // The finished painting is shown at once when the room is entered again.
        EXPECT_EQ(FindIn<Image>(player, "Painted")->Alpha(), 1);
    });
}

TEST_F(ChapterTest, AnArrowBobsAndLeavesEvenIfItsChatIsRedirectedToOneThatWasRead)
{
    // Has to be set before PlayIn, so that the room already finds both flags when it opens.
    beforeRoom = [] {
        GameDataMgr::SaveDo("Hand");
        GameDataMgr::SaveDo("C9_Parting");
    };
    PlayIn("M9Corridor", [](Player& player) {
        const Ref<Node> picture = player.Find("Onwards/Picture");
        const Vec2 rest = picture->AnchoredPosition();
        // The arrow bobs only now and then, so the wait is long. Two seconds later it must be back
        // at exactly its resting place.
        player.WaitUntil([&] { return picture->AnchoredPosition().y < rest.y - 14; }, "the bob", 32s);
        player.Wait(2s);
        EXPECT_EQ(picture->AnchoredPosition(), rest);
        // The chat has been read already and will not be shown, so the arrow must not wait for its
        // end.
        TapAndSettle(player, "Onwards");
        EXPECT_EQ(OpenRoom(), "M9Study");
    });
}

TEST_F(ChapterTest, ALensItemOfAPopWaitsForItsOperations)
{
    PlayIn("M9Corridor", [](Player& player) {
        player.Tap("Window_Main/Phone");
        EXPECT_FALSE(GameDataMgr::IsDo("Watermark"));
        player.Tap("Letter");
        // Lens and pop are both open, but the item still waits for Mural. The flag is saved by
        // hand below, and the item is found when the lens is switched on again.
        EXPECT_FALSE(GameDataMgr::IsDo("Watermark"));
        player.Tap("PutLensAway");
        GameDataMgr::SaveDo("Mural");
        player.Tap("Window_Main/Phone");
        EXPECT_TRUE(GameDataMgr::IsDo("Watermark"));
        const Ref<Node> mark = player.Find("Lens/Watermark");
        ClosePop(player);
        // While in use the item hangs under the lens. Closing the pop returns it to its old parent
        // and position.
        EXPECT_EQ(mark->Parent()->Name(), "LetterPop");
        EXPECT_EQ(mark->AnchoredPosition(), Vec2(40, 30));
    });
}

TEST_F(ChapterTest, GoldModeShowsAnInterstitialInAnyRoomButTheFirst)
{
    UseSettings("gold");
    PlayIn("M9Hall", [](Player& player) {
        const auto showsAd = [&](const std::string& room) {
            PanelMgr::OpenPanel(room);
            player.Wait(3s);
            return !Player::FindAll("AdCard").empty();
        };
        player.Wait(10s);
        // Counts as an advertisement shown just now, so the next one is not due yet.
        AdsMgr::lastShowAdTime = Tools::GetServerTime();
        EXPECT_FALSE(showsAd("M9Study"));
        AdsMgr::lastShowAdTime -= AdsRemoteConfig::Wait_IntAd_time;
        // The waiting time is over, but the first room is exempt. As nothing is shown, the
        // advertisement is still due for the study.
        EXPECT_FALSE(showsAd("M9Hall"));
        EXPECT_TRUE(showsAd("M9Study"));
    });
}

TEST_F(ChapterTest, AMissingRoomLeavesTheOpenOneAlone)
{
    Resume([](Player& player) {
        // The text leaves out the first letter, so it matches the name with a capital or a small
        // one.
        AllowError("owhere");
        ExpectError("The room 'Nowhere' cannot be loaded");
        EnterRoom(player, "Nowhere");
        EXPECT_EQ(OpenRoom(), "M9Hall");
        // The old room must still react, not merely be in view.
        TapAndSettle(player, "Key");
    });
}

TEST_F(ChapterTest, AChapterThatCannotStartLiftsTheCurtainAndSaysTheFilesAreDamaged)
{
    // Both ways of failing must end alike: curtain lifted, no mission left and an alert that can
    // be closed.
    const auto expectGivingUp = [](Player& player) {
        AllowError("");
        ExpectError("cannot be started");
        player.WaitUntil([] { return !UITransition::IsPlay(); }, "the curtain to lift");
        EXPECT_FALSE(MissionMgr::NowMission);
        player.Find("Alert");
        EXPECT_THAT(Player::Texts(), testing::Contains(testing::HasSubstr("the game's files are damaged")));
        player.Tap("AlertButton1");
        player.Step(2);
        EXPECT_THAT(Player::FindAll("Alert"), testing::IsEmpty());
    };
    Play([&](Player& player) {
        StartChapter(player, "Nowhere");
        expectGivingUp(player);
        MissionMgr::StartMission(kChapter - 1);
        expectGivingUp(player);
    });
}

TEST_F(ChapterTest, AChapterThatIsNotReleasedIsOnlyAnnounced)
{
    Resume([](Player& player) {
        MissionMgr::StartMission(kChapter + 1);
        Settle(player);
        FindIn<WindowBase>(player, "Window_Preview")->Close();

        // Finishing the last released chapter shows the same window, but also marks the chapter as
        // ended. The saved chapter number does not move on to one that cannot be played.
        MissionMgr::NowMission->NextChapter(kChapter + 1);
        player.Find("Window_Preview");
        EXPECT_THAT(Player::FindAll("Window_Main"), testing::IsEmpty());
        EXPECT_TRUE(GameDataMgr::_ChapterData->IsEnd());
        EXPECT_EQ(GameDataMgr::NowMission(), kChapter);
        EXPECT_EQ(OpenRoom(), "M9Hall");
    });
}

TEST_F(ChapterTest, EndingAChapterGoesOnOrEndsTheReplay)
{
    PlayIn("M9Study", [](Player& player) {
        const Ref<MissionBase> first = MissionMgr::NowMission;
        first->NextChapter(kChapter);
        Settle(player);
        // The reference is empty because the old mission was destroyed and a new one took its
        // place.
        EXPECT_FALSE(first);
        EXPECT_TRUE(GameDataMgr::_ChapterData->IsEnd());
        EXPECT_EQ(OpenRoom(), "M9Study");

        // The replayed chapter's bundles and rooms count, not those of the chapter that has been reached.
        MissionMgr::Clear();
        // Sets the chapter that has been reached apart from the one replayed. The replay begins in
        // the hall and takes its item bundle from the chapter that is being played.
        GameDataMgr::SetNowMission(0);
        GameDataMgr::isReview = true;
        MissionMgr::StartMission(kChapter);
        Settle(player);
        EXPECT_EQ(OpenRoom(), "M9Hall");
        EXPECT_EQ(MissionMgr::GetGoodsAbName(), "m9_bagitem");

        // In a replay the next chapter is not started: the mission ends, and the chapter reached
        // remains 0.
        MissionMgr::NowMission->NextChapter(kChapter + 1);
        player.WaitUntil([] { return !MissionMgr::NowMission; }, "the title");
        EXPECT_EQ(GameDataMgr::NowMission(), 0);
    });
}

} // namespace

} // namespace lk
