/*
 * Plays the things in a room that are worked by taps, items and drags, along with the timelines
 * and clips they set off. The tests act through the player and then read the outcome from the
 * scene and from the records in GameDataMgr, where a finished operation is kept under its name.
 * Several of them enter the room again, which separates what was really saved from what merely
 * still stood in the scene. Waits are measured against the running animations, so changing a
 * duration in a room can break a test here.
 */
#include "data/records/GameDataMgr.h"
#include "engine/ui/graphics/Image.h"
#include "puzzle/anim/AnimationComponent.h"
#include "puzzle/operations/ItemMoveBase.h"
#include "puzzle/operations/OperationItem.h"
#include "puzzle/operations/OperationMoveItem.h"
#include "scene/GameRoot.h"
#include "scene/pops/PopMgr.h"
#include "support/RoomTest.h"

namespace lk {
namespace {

using OperationsTest = RoomTest;

TEST_F(OperationsTest, ATapDuringItsOwnCompletionIsIgnored)
{
    PlayIn("M9Shed", [](Player& player) {
        int rewards = 0;
        const auto slow = FindIn<OperationItem>(player, "Slow");
        // Counts when the completion begins, so a second tap that started it again would show up
        // even if the operation were recorded once.
        slow->m_Complete.m_BeginCall.m_CallBackEvent.Add({slow, [&] { ++rewards; }});
        player.Tap("Slow");
        player.Tap("Slow");
        player.Wait(3s);
        EXPECT_EQ(rewards, 1);
        EXPECT_TRUE(slow->IsComplete());
    });
}

TEST_F(OperationsTest, ACompositeTakesItsItemsInAnyOrder)
{
    beforeRoom = [] {
        GameDataMgr::_ChapterData->AddGoodsItem("M9_Item1");
        GameDataMgr::_ChapterData->AddGoodsItem("M9_Item2");
    };
    PlayIn("M9Shed", [](Player& player) {
        std::vector<std::string> refused;
        // Takes part by value, as the loop's variable is gone by the time the call comes, while
        // refused outlives all the taps.
        for (const std::string part : {"Offering1", "Offering2"})
            FindIn<OperationItem>(player, part)->m_FailCall.Add(Unowned([&, part] { refused.push_back(part); }));
        player.Tap("Altar");
        // With nothing selected, one tap on the altar reports a single refusal and not one for
        // each part.
        EXPECT_THAT(refused, testing::ElementsAre("Offering2"));

        // The second offering goes first. It is recorded by itself, while the altar waits for the
        // other.
        SelectItem(player, "M9_Item2");
        player.Tap("Altar");
        EXPECT_TRUE(GameDataMgr::IsDo("Offering2"));
        EXPECT_FALSE(GameDataMgr::IsDo("Altar"));
        SelectItem(player, "M9_Item1");
        player.Tap("Altar");
        EXPECT_TRUE(GameDataMgr::IsDo("Altar"));
    });
}

TEST_F(OperationsTest, ATapFallsThroughStackedLayers)
{
    PlayIn("M9Shed", [](Player& player) {
        player.Tap("Veil1");
        // The tap was aimed at the veil, yet it completes the operation underneath.
        EXPECT_TRUE(GameDataMgr::IsDo("Covered"));
    });
}

TEST_F(OperationsTest, DetailsCloseBeforeTheirPop)
{
    Resume([](Player& player) {
        player.Tap("Note");
        EXPECT_TRUE(GameDataMgr::IsDo("NoteSeen"));
        Snapshot(player, "closeup");
        player.Tap("Read");
        player.Wait(1s);
        EXPECT_THAT(Player::Texts(), testing::Contains(testing::StartsWith("Begin with the lamps")));
        Snapshot(player, "details");
        // Closes one layer only: the details go, and the pop beneath them stays.
        ClosePop(player);
        EXPECT_FALSE(GameRoot::Instance->m_CurrLookDetails);
        EXPECT_TRUE(PopMgr::IsHavePop());

        player.Tap("Read");
        player.Tap("Tooltip/Shade");
        // Left open this time, so that the change of room has something to clear away.
        player.Tap("Read");
        EnterRoom(player, "M9Study");
        EXPECT_EQ(GameRoot::Instance->tipPopParent->ChildCount(), 0);
    });
}

TEST_F(OperationsTest, ADragIsBoundedAndNeedsAGoodLift)
{
    PlayIn("M9Study", [](Player& player) {
        const auto ember = FindIn<OperationMoveItem>(player, "Ember");
        player.Drag(player.SpotOn(ember), {639, 400});
        // The drag aimed at x 639, but the piece stops at its bound of 290, and no position is
        // recorded.
        EXPECT_EQ(ember->m_Trans->AnchoredPosition().x, 290);
        EXPECT_FALSE(GameDataMgr::HaveKey("EmberX"));

        // A press that succeeded must not carry a later lift that fails.
        player.Tap(ember);
        // Changes the item it asks for after a press that succeeded, so the next lift has to fail.
        // The piece must then neither move nor complete at the socket.
        ember->mCItem.m_SelectItem.m_ItemName = "M9_Item1";
        player.Drag(ember, player.Find("Socket"));
        EXPECT_EQ(ember->m_Trans->AnchoredPosition().x, 290);
        EXPECT_FALSE(ember->IsComplete());
    });
}

TEST_F(OperationsTest, ALoosePictureStaysWhereItWasLeft)
{
    PlayIn("M9Shed", [](Player& player) {
        // Dragging from a point on the picture, and not from its centre, makes the distance moved
        // the thing under test.
        const Vec2 grip = player.SpotOn(player.Find("Pebble"));
        player.Drag(grip, grip + Vec2(0, 60));
        const Vec2 left = player.Find("Pebble")->AnchoredPosition();
        EXPECT_GT(left.y, -260);
        EnterRoom(player, "M9Shed");
        // A further Init must not shift the picture from the position it was restored to.
        FindIn<ItemMoveBase>(player, "Pebble")->Init();
        EXPECT_LT(glm::distance(player.Find("Pebble")->AnchoredPosition(), left), 0.01f);
    });
}

TEST_F(OperationsTest, ATimelinePlaysInOrderAndIsRestoredWithoutItsCallbacks)
{
    PlayIn("M9Shed", [](Player& player) {
        const Ref<Node> goal = player.Find("Goal");
        player.Tap("Steps");
        player.Wait(4300ms);
        // At 4.3 s the last step is still to come and the touches are blocked; 400 ms later the
        // whole timeline is done and recorded.
        EXPECT_FALSE(goal->IsActive());
        EXPECT_FALSE(GameBase::CanTouch());
        player.Wait(400ms);
        EXPECT_TRUE(GameDataMgr::IsDo("Steps"));

        EnterRoom(player, "M9Shed");
        const auto timeline = FindIn<AnimationComponent>(player, "Steps");
        // After coming back, the timeline stands in its final state, at the goal's position and a
        // quarter opaque, without having been played again.
        EXPECT_EQ(timeline->GetNode().AnchoredPosition(), player.Find("Goal")->AnchoredPosition());
        EXPECT_FLOAT_EQ(timeline->GetComponent<Image>()->Alpha(), 0.25f);

        bool ended = false;
        timeline->OnEndCall = {timeline, [&] { ended = true; }};
        timeline->PlayTweener();
        // Checked with no wait in between, so the end call has to come from within PlayTweener
        // itself.
        EXPECT_TRUE(ended) << "a second play has nothing to wait for";
    });
}

TEST_F(OperationsTest, ClipsPauseForChatsAndReportTheirEnd)
{
    PlayIn("M9Shed", [](Player& player) {
        for (const char* name : {"Lever", "Moth"}) {
            player.Tap(name);
            player.Find("Window_Chat");
            // Time enough for a clip to run on, but the open chat holds it, so nothing is recorded
            // until Settle has seen the chat through.
            player.Wait(2s);
            EXPECT_FALSE(GameDataMgr::IsDo(name)) << name;
            Settle(player);
            EXPECT_TRUE(GameDataMgr::IsDo(name)) << name;
        }
        EXPECT_TRUE(GameDataMgr::IsDo("C9_Moth"));

        player.Tap("Hollow");
        EXPECT_TRUE(GameDataMgr::IsDo("Hollow")) << "no animator, nothing to wait for";
        EXPECT_TRUE(GameBase::CanTouch());

        EnterRoom(player, "M9Shed");
        // The lever's end position is restored with the room, with no clip played.
        EXPECT_FLOAT_EQ(player.Find("Lever")->Angle(), 90);
    });
}

TEST_F(OperationsTest, LoopingMotionsGoRound)
{
    PlayIn("M9Shed", [](Player& player) {
        const Ref<Node> fan = player.Find("Fan");
        const Ref<Node> mouse = player.Find("Mouse");
        const auto spark = FindIn<Image>(player, "Spark");
        // Scales the angle to turns and the position to hundreds, so that one small distance can
        // judge all three motions together.
        const auto state = [&] { return Vec3(fan->Angle() / 360, mouse->AnchoredPosition().x / 100, spark->Alpha()); };
        const Vec3 start = state();
        player.Step(15);
        EXPECT_NEAR(DeltaDegrees(start.x * 360, fan->Angle()), -90, 1);
        EXPECT_NE(state().y, start.y);
        EXPECT_NE(state().z, start.z);
        // Makes 120 steps in all. At a quarter turn for every 15, the fan has gone round twice,
        // and the mouse and the spark must be back at their start as well.
        player.Step(105);
        EXPECT_LT(glm::distance(state(), start), 0.05f);

        const float gap = player.Find("Cloud0")->AnchoredPosition().x - player.Find("Cloud1")->AnchoredPosition().x;
        // Either cloud may be ahead, hence the absolute value; the gap of about 600 has to survive
        // their going round.
        EXPECT_NEAR(std::abs(gap), 600, 15);
        EXPECT_GE(player.Find("Cloud0")->AnchoredPosition().x, -600);
    });
}

} // namespace

} // namespace lk
