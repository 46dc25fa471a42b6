/*
 * Plays the tutorial in a lesson room, where a step leaves a hole over its target and blocks taps
 * elsewhere. GuideMgr starts and stops the sequence, and Guide holds the current target, which is
 * null when no step is up. The tests wait for a step, tap the middle of its hole and then look at
 * the flags and the bag. They also cover a restart, a weak hint, skipping, and leaving while a
 * step is still to come.
 */
#include "story/guide/Guide.h"

#include "StoryTest.h"
#include "engine/scene/Camera.h"
#include "engine/ui/PointerTargets.h"
#include "story/bag/Bag.h"
#include "story/guide/GuideMgr.h"

namespace lk {
namespace {

class GuideTest : public StoryTest {
protected:
    // Gives the middle of the hole once it takes taps, going through whatever is said or found before.
    static Vec2 AwaitStep(Player& player)
    {
        // Dialogues and item pops can come before a step, so the condition taps them away as it
        // polls. A target alone is not enough: the step is ready only when touches are allowed
        // too.
        player.WaitUntil(
            [&] {
                if (const Ref<Node> chat = Player::FindReachable("ChatArea"))
                    player.Tap(chat);
                else if (const Ref<Node> pop = Player::FindReachable("PutAway"))
                    player.Tap(pop);
                return Guide::Instance->Target() && GameBase::CanUITouch();
            },
            "a step of the tutorial");
        ExpectSkipClear(player);
        // TapAt wants a place on the screen, while the target's bounds are in the world.
        return Camera::Main()->WorldToScreen({Guide::Instance->Target()->WorldBounds().Centre(), 0});
    }

    // Skip stands where the step leaves room: off the bag, the HUD's buttons, the hole and the step's words.
    static void ExpectSkipClear(Player& player)
    {
        const Rect skip = PointerTargets::ScreenBounds(player.Find("SkipGuide"));
        const Ref<Node> target = Guide::Instance->Target();
        std::vector<Ref<Node>> shown = Player::FindAll("Guide/Plate");
        shown.insert(shown.end(), {target, Bag::Instance->Bar(), player.Find("Window_Main/Settings"),
                                   player.Find("Window_Main/Phone"), player.Find("Window_Main/Hint")});
        for (const Ref<Node>& other : shown)
            EXPECT_FALSE(skip.Overlaps(PointerTargets::ScreenBounds(other))) << target->Name() << ": " << other->Name();
    }
};

TEST_F(GuideTest, OnlyTheTargetTakesTapsAndARestartResumesAtTheGroup)
{
    PlayIn("M9Lesson", [](Player& player) {
        // Taken before the tutorial starts and tapped during its first step. The note lies outside
        // the hole, so its flag must stay unset.
        const Vec2 note = player.SpotOn(player.Find("M9Lesson/Note"));
        GuideMgr::Instance->StartGuide();
        const Vec2 key = AwaitStep(player);
        Snapshot(player, "guide-room");
        player.TapAt(note);
        player.Wait(1s);
        EXPECT_FALSE(GameDataMgr::IsDo("Note"));
        player.TapAt(key);
        player.TapAt(AwaitStep(player));
        EXPECT_TRUE(Bag::Instance->ItemIsSelect("M9_Item1"));
    });
    Resume([](Player& player) {
        GuideMgr::Instance->StartGuide();
        const Vec2 slot = AwaitStep(player);
        // The slot had already been tapped before the restart, but the selection is not kept. The
        // tutorial therefore goes back to the slot, though not as far as the key.
        EXPECT_EQ(Guide::Instance->Target(), Bag::Instance->GetItemTrans("M9_Item1"));
        Snapshot(player, "guide-bag");
        player.TapAt(slot);
        player.TapAt(AwaitStep(player));
        Settle(player);
        EXPECT_EQ(CountInBag("M9_Item1"), 0);
        EXPECT_FALSE(Guide::Instance->Target());
    });
}

TEST_F(GuideTest, NeitherADoneStepNorAWeakHintHoldsUpTheNextStep)
{
    beforeRoom = [] { GameDataMgr::SaveDo("GKey"); };
    PlayIn("M9Lesson", [](Player& player) {
        Guide::Instance->ShowWeakGuide("GChest", GuideDirection::GuideDirectionCentre);
        // A weak hint only points and leaves the rest of the room open to taps.
        EXPECT_TRUE(Player::FindReachable("M9Lesson/Note"));
        GuideMgr::Instance->StopGuide();

        GuideMgr::Instance->LookPhone();
        // GKey was marked as done beforehand, so a single tap is enough to finish GNote.
        player.TapAt(AwaitStep(player));
        Settle(player);
        EXPECT_TRUE(GameDataMgr::IsDo("GNote"));
        EXPECT_TRUE(GameDataMgr::IsDo("Note"));
    });
}

TEST_F(GuideTest, SkippingAsksFirstAndLasts)
{
    PlayIn("M9Lesson", [](Player& player) {
        GuideMgr::Instance->StartGuide();
        AwaitStep(player);
        // DialogNo returns to the tutorial, where Skip can be tapped again. Only DialogYes ends
        // it.
        for (const char* target : {"SkipGuide", "DialogNo", "SkipGuide", "DialogYes"})
            player.Tap(target);
        // The chest's step was never shown, but skipping marks it as done too. The later
        // StartGuide then leaves the room free.
        EXPECT_TRUE(GameDataMgr::IsDo("GChest"));
        EXPECT_TRUE(GameDataMgr::IsDo("SkipGuide"));

        GuideMgr::Instance->StartGuide();
        player.Wait(2s);
        EXPECT_TRUE(Player::FindReachable("M9Lesson/Note"));
    });
}

TEST_F(GuideTest, LeavingTheRoomDuringAWaitGivesTheTouchesBack)
{
    PlayIn("M9Lesson", [](Player& player) {
        GuideMgr::Instance->LookPhone();
        // Touches are taken at once, before there is a target. Switching the manager off during
        // this wait must give them back, and no step may turn up afterwards.
        EXPECT_FALSE(GameBase::CanUITouch());
        GuideMgr::Instance->SetActive(false);
        player.Wait(2s);
        EXPECT_TRUE(GameBase::CanUITouch());
        EXPECT_FALSE(Guide::Instance->Target());
    });
}

} // namespace
} // namespace lk
