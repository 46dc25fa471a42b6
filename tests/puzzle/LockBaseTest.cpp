/*
 * Plays locks through simulated taps, drags and waits, and checks that a solution pays out once,
 * that running moves and blinks can be cut short, and that results outlive a quit. Most tests open
 * locks placed in rooms such as M9Shed and M9Stage; those about timing build a SlowLock in code,
 * whose moves have known lengths. Where a test has a PlayIn followed by a Resume, the first leaves
 * records behind and the second starts the game again and reads them, so their order matters.
 * Settle lets the chats and ceremonies run out, so an expectation placed before it looks at the
 * state in mid-course.
 */
#include "puzzle/locks/LockBase.h"
#include "core/Lifecycle.h"
#include "data/records/GameDataMgr.h"
#include "engine/tween/NodeTweens.h"
#include "scene/GameRoot.h"
#include "scene/pops/PopMgr.h"
#include "shell/GameMgr.h"
#include "support/RoomTest.h"
#include "ui/UIRoot.h"

namespace lk {
namespace {

using LockBaseTest = RoomTest;
using testing::ElementsAre;
using testing::IsEmpty;

// Two taps complete the lamp boards used here. Callers then expect the lock to open, or, where its
// condition is not met, to refuse the finished board.
void LightAll(Player& player)
{
    player.Tap("Lamp0");
    player.Tap("Lamp3");
}

// Counts how often the lock pays out.
std::shared_ptr<int> CountRewards(Ref<LockBase> lock)
{
    // Starts at zero, since make_shared value-initialises the int. The callback holds its own
    // share, so the counter stays valid however long the lock keeps the callback.
    const auto count = std::make_shared<int>();
    lock->m_Complete.m_CompleteCall.m_CallBackEvent.Add(Unowned([count] { ++*count; }));
    return count;
}

// A lock in two stages whose moves take time, and which blocks touches meanwhile.
class SlowLock : public LockBase {
public:
    using LockBase::FlickerAction;

    // Starts three moves of one second, one for each way of registering them: a tween, a delayed
    // call and a routine. Left alone, they raise landings by 3. Land alone gives the touches back,
    // so whoever cuts the slide short has to do that in its place.
    void Slide()
    {
        SetCanTouch(false);
        Move(tween::MoveAnchored(this, {100, 0}, 1s).OnComplete({this, [this] { ++landings; }}));
        MoveAfter(1s, {this, [this] { ++landings; }});
        Move(Land());
    }

    // Opens for real on exactly the second call. The first only moves stage from 0 to 1, and a
    // third would do nothing, as stage is then past 2.
    void LockOpen() override
    {
        if (++stage == 2)
            LockBase::LockOpen();
    }

    // Shows whether a repeated Init ran the set-up again.
    int setUps = 0;
    int landings = 0;
    int stage = 0;
    // Every light change in order, oldest first, so a test can compare a whole blink and not just
    // its end.
    std::vector<bool> light;

private:
    // The name is set before the base's set-up, which therefore already finds it in place.
    void InitOnce() override
    {
        ++setUps;
        m_OperationName = "SlowLock";
        LockBase::InitOnce();
    }

    Routine Land()
    {
        co_await 1s;
        ++landings;
        // Reached only if the routine runs to its end; stopped during the wait, it neither counts
        // a landing nor frees the touches.
        SetCanTouch(true);
    }

    // Puts nothing back, so after a Reset the node stands where the ended tween left it.
    void LockReset() override {}
    void SetLightActive(bool active) override { light.push_back(active); }
};

Ref<SlowLock> MakeSlowLock()
{
    const auto lock = Node::Create("SlowLock", GameRoot::Instance->cgParent)->AddComponent<SlowLock>();
    lock->Init();
    // Must have no effect: setUps is expected to be 1 afterwards.
    lock->Init();
    return lock;
}

TEST_F(LockBaseTest, UnlocksOnce)
{
    Resume([](Player& player) {
        player.Tap("Chest");
        const auto lock = FindIn<LockBase>(player, "ChestLock");
        const auto rewards = CountRewards(lock);
        LightAll(player);
        // The button is gone as soon as the board is solved, before the completion has run out.
        EXPECT_THAT(Player::FindAll("Window_Main/Reset"), IsEmpty());
        // From here on, each way of touching a solved lock is tried, first while the completion
        // runs and again after it. None may pay a second time or disturb the solved key.
        lock->LockOpen();
        lock->Btn_TouchTriggerClick(1);
        lock->Reset();
        EXPECT_EQ(lock->m_MyKey, lock->m_Key);
        Settle(player);
        lock->Skip();
        lock->LockOpen();
        Settle(player);
        EXPECT_EQ(*rewards, 1);
    });
}

TEST_F(LockBaseTest, ResetAndSkipEndRunningMoves)
{
    Resume([](Player& player) {
        const Ref<SlowLock> lock = MakeSlowLock();
        EXPECT_EQ(lock->setUps, 1);

        // Both ways of interrupting owe the same: moves ended, touches free, and the tween jumped
        // to its target at (100, 0), although only 300 ms of its second had passed.
        for (const auto interrupt : {&LockBase::Reset, &LockBase::Skip}) {
            // The round before ended at (100, 0), where a slide that never moved would pass
            // unnoticed.
            lock->GetNode().SetAnchoredPosition({0, 0});
            lock->Slide();
            player.Wait(300ms);
            EXPECT_TRUE(lock->IsMoving());
            (*lock.*interrupt)();
            EXPECT_FALSE(lock->IsMoving());
            EXPECT_TRUE(GameBase::CanTouch());
            EXPECT_EQ(lock->GetNode().AnchoredPosition(), Vec2(100, 0));
            // Longer than any of the moves, so a callback that survived the interruption would
            // have fired by now.
            player.Wait(2s);
            EXPECT_EQ(lock->landings, 0);
        }

        // A move outlasts its pop, and the first skip was only the first stage.
        lock->Slide();
        lock->SetActive(false);
        Settle(player);
        // The loop left landings at 0, so all three moves of this slide came to their end with the
        // node inactive.
        EXPECT_EQ(lock->landings, 3);
        EXPECT_FALSE(lock->IsSolved());
        // The loop's skip took stage to 1; this one takes it to 2, which reaches the base's
        // LockOpen.
        lock->Skip();
        Settle(player);
        EXPECT_TRUE(lock->IsComplete());
    });
}

TEST_F(LockBaseTest, AWrongAnswerFlickersWithTouchesBlocked)
{
    Resume([](Player& player) {
        const Ref<SlowLock> lock = MakeSlowLock();
        lock->FlickerAction({lock, [lock] { ++lock->landings; }});
        player.Wait(1100ms);
        // Still blocked at 1.1 s and free at 1.3 s, so the blink ends between the two. By then the
        // light has changed five times and is left on.
        EXPECT_FALSE(GameBase::CanTouch());
        player.Wait(200ms);
        EXPECT_TRUE(GameBase::CanTouch());
        EXPECT_THAT(lock->light, ElementsAre(true, false, true, false, true));

        lock->FlickerAction({lock, [lock] { ++lock->landings; }});
        player.Wait(400ms);
        lock->Reset();
        EXPECT_TRUE(GameBase::CanTouch());
        // The light must end up on, whichever half of the blink the reset fell into.
        EXPECT_TRUE(lock->light.back());
        player.Wait(2s);
        // The one landing is from the first blink, which ran out; the callback of the one cut
        // short must never come.
        EXPECT_EQ(lock->landings, 1);
    });
}

// The blink's own end would give them back, but a tween dies with its target.
TEST_F(LockBaseTest, ABlinkCutShortWithItsLockGivesTheTouchesBack)
{
    Resume([](Player& player) {
        const Ref<SlowLock> lock = MakeSlowLock();
        lock->FlickerAction();
        player.Wait(300ms);
        EXPECT_FALSE(GameBase::CanTouch());
        lock->GetNode().Destroy();
        player.Wait(2s);
        EXPECT_TRUE(GameBase::CanTouch());
    });
}

TEST_F(LockBaseTest, ABoardLeftSolvedPaysOutWhenItsPopOpens)
{
    PlayIn("M9Shed", [](Player& player) {
        player.Tap("Holder");
        LightAll(player);
        // Minimised, and then killed.
        FlushOnPause();
        // Ends the process without destructors or exit handlers, so the next run finds only what
        // was flushed before.
        std::_Exit(EXIT_SUCCESS);
    });
    Resume([](Player& player) {
        // The board is already solved, but the payout waits until the pop is opened again.
        EXPECT_FALSE(GameDataMgr::IsDo("InnerLock"));
        player.Tap("Holder");
        Settle(player);
        EXPECT_TRUE(GameDataMgr::IsDo("InnerLock"));
    });
}

TEST_F(LockBaseTest, ARefusedAnswerResetsAtOnceButASkipOpens)
{
    PlayIn("M9Shed", [](Player& player) {
        player.Tap("Barred");
        const auto lock = FindIn<LockBase>(player, "BarredLock");
        // The right answer, but "Unbarred" has not been recorded, so the lock refuses it. The
        // board is back at zeros without any wait in between.
        LightAll(player);
        EXPECT_FALSE(lock->IsSolved());
        EXPECT_THAT(lock->m_MyKey, ElementsAre(0, 0, 0, 0));
        PressSkip(player);
        Settle(player);
        EXPECT_TRUE(lock->IsComplete());
    });
}

TEST_F(LockBaseTest, TapsAndSkipWaitForTheirOperations)
{
    PlayIn("M9Shed", [](Player& player) {
        player.Tap("Limited");
        const auto lock = FindIn<LockBase>(player, "LimitedLock");
        // A drawn solution is recorded under the operation's name followed by "m_Key".
        EXPECT_EQ(GameDataMgr::GetIntArray("LimitedLockm_Key"), lock->m_Key) << "its answer is drawn";
        for (int tap = 0; tap < 4; ++tap)
            player.Tap("Lamp1");
        player.Find("Window_Chat");
        // The chat comes up over the board as the taps left it; the zeros return only once the
        // chat has run out.
        EXPECT_THAT(lock->m_MyKey, ElementsAre(1, 1, 1, 0));
        Settle(player);
        EXPECT_THAT(lock->m_MyKey, ElementsAre(0, 0, 0, 0));

        EXPECT_THAT(Player::FindAll("Window_Main/Skip"), IsEmpty());
        // The skip button has to turn up in the pop that is already open, with no need to reopen
        // it.
        GameDataMgr::SaveDo("Allowed");
        player.Find("Window_Main/Skip");
        player.Tap("HowToPlay");
        player.Find("DialogOk");
        EXPECT_THAT(Player::Texts(), testing::Contains("Light all the lamps."));
        player.Tap("DialogOk");

        ClosePop(player);
        for (const char* button : {"Window_Main/Skip", "Window_Main/Reset", "HowToPlay"})
            EXPECT_THAT(Player::FindAll(button), IsEmpty()) << button;
    });
}

TEST_F(LockBaseTest, ABagLockThatClosesBeforeItsChatEndsStillSaves)
{
    beforeRoom = [] { GameDataMgr::_ChapterData->AddGoodsItem("M9_Item4"); };
    Resume([](Player& player) {
        SelectItem(player, "M9_Item4");
        LightAll(player);
        Settle(player);
        // No pop is left to carry on the ceremony, yet the lock, its chat and its reward are all
        // on record, and the reward just once.
        EXPECT_FALSE(PopMgr::IsHavePop());
        EXPECT_TRUE(GameDataMgr::IsDo("PocketLock"));
        EXPECT_TRUE(GameDataMgr::IsDo("C9_Intro"));
        EXPECT_EQ(CountInBag("M9_Item3"), 1);
    });
}

TEST_F(LockBaseTest, ButtonsWaitForTheZoomAndTheLens)
{
    PlayIn("M9Stage", [](Player& player) {
        // Returns the buttons that a player could press now. The wait lets them appear or go, and
        // erasing from a fixed list keeps their order, which ElementsAre depends on.
        const auto offered = [&player] {
            player.Wait(500ms);
            std::vector<std::string> buttons{"Skip", "Reset", "HowToPlay"};
            std::erase_if(buttons,
                          [](const std::string& name) { return !Player::FindReachable("Window_Main/" + name); });
            return buttons;
        };
        player.Tap("Cabinet");
        EXPECT_THAT(offered(), ElementsAre("Skip"));
        GameBase::ShowMindVision();
        EXPECT_THAT(offered(), ElementsAre("Skip", "HowToPlay"));
        GameBase::CloseMindVision();
        player.Tap("Zoom");
        EXPECT_THAT(offered(), ElementsAre("Skip", "Reset", "HowToPlay"));
        PopMgr::ShowSkipReset();
        EXPECT_THAT(offered(), ElementsAre("Reset"));
    });
}

// The zoom leaves a pop without depth, which no change of space may stumble over.
TEST_F(LockBaseTest, AZoomedLockTakesDragsAndShowsItsLensItems)
{
    PlayIn("M9Stage", [](Player& player) {
        player.Tap("Cabinet");
        player.Tap("Zoom");
        player.Wait(500ms);
        const Ref<Node> loose = player.Find("Loose");
        const Vec2 grip = player.SpotOn(loose);
        player.Drag(grip, grip + Vec2(80, 0));
        EXPECT_LT(glm::distance(loose->AnchoredPosition(), Vec2(-20, -120)), 0.1f);

        const Ref<Node> secret = player.Find("FineLock")->Find("Secret");
        // Taken before the lens opens. The item has to keep this place in the world both under the
        // lens and after it closes.
        const Rect place = secret->WorldBounds();
        GameBase::ShowMindVision();
        Snapshot(player, "zoomed-lens");
        EXPECT_LT(glm::distance(secret->WorldBounds().max, place.max), 0.001f);
        GameBase::CloseMindVision();
        EXPECT_LT(glm::distance(secret->WorldBounds().max, place.max), 0.001f);
    });
}

TEST_F(LockBaseTest, QuittingDuringTheClosingLineKeepsTheReward)
{
    PlayIn("M9Shed", [](Player& player) {
        GameDataMgr::SaveDo("Unbarred");
        player.Tap("Barred");
        // Gives the lock a line to speak before it completes, which opens a gap between solving
        // and recording to quit in.
        FindIn<LockBase>(player, "BarredLock")->m_Complete.m_Chat.m_EndBeforChat = "C9_Nearly";
        LightAll(player);
        player.Find("ChatArea");
        // Nothing is recorded while the line is showing, so the reward found by the next run was
        // secured by the quit itself.
        EXPECT_FALSE(GameDataMgr::IsDo("BarredLock"));
    });
    Resume([](Player&) {
        EXPECT_TRUE(GameDataMgr::IsDo("BarredLock"));
        EXPECT_EQ(CountInBag("M9_Item3"), 1);
    });
}

TEST_F(LockBaseTest, LeavingForTheTitleDuringAnUnlockKeepsTheRewardAndShowsNothingOfIt)
{
    PlayIn("M9Shed", [this](Player& player) {
        GameDataMgr::SaveDo("Unbarred");
        player.Tap("Barred");
        LightAll(player);
        // Makes sure that a task banner is up at the moment of leaving, so that its absence on the
        // title means something.
        UIRoot::Instance->ShowTask("Open the chest");
        GameMgr::BackToStart();
        player.Wait(1600ms);
        Snapshot(player, "title-after-unlock");
        EXPECT_TRUE(GameDataMgr::IsDo("BarredLock"));
        EXPECT_EQ(CountInBag("M9_Item3"), 1);
        for (const char* leftover : {"PutAway", "RoomBanner", "TaskBanner"})
            EXPECT_THAT(Player::FindAll(leftover), IsEmpty()) << leftover;

        StartChapter(player, "M9Shed");
        player.Wait(3s);
        Settle(player);
        // Goes back into the chapter and picks the item, which shows that it can be used and not
        // merely counted.
        SelectItem(player, "M9_Item3");
    });
}

} // namespace

} // namespace lk
