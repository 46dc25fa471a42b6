/*
 * Builds small scenes from text, lets their clips run for a time and checks where the nodes stand
 * and which are active. Events in a clip act on the scene and may even change the speed of the
 * animation that plays them.
 */
#include "bot/Player.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "support/PackFixture.h"

namespace lk {

namespace {

struct ClipTest : PackFixture {
    Player player;
};

TEST_F(ClipTest, AnEventThatPausesHoldsTheClipAtItsMoment)
{
    const Ref<Node> scene = Build(R"(
Animation:
  auto_play: true
  clips:
    tracks: [{node: Door, x: [[0, 0], [2, 100]]}]
    events: [[0.51, SetSpeed(0)], [2, Ghost.SetActive(true)]]
children: {Door: {size: 10}, Ghost: {active: false}}
)");
    const Ref<Animation> animation = scene->GetComponent<Animation>();
    player.Wait(3s);
    // The door covers 100 in 2 seconds, so at 0.51 it stands at 25.5. The clip stops at the time
    // of the event and not at the end of the frame that reached it.
    EXPECT_FLOAT_EQ(scene->Find("Door")->AnchoredPosition().x, 25.5f);
    EXPECT_FALSE(scene->Find("Ghost")->IsActive());

    animation->SetSpeed(2);
    // From 0.51 to 2 there are 1.49 seconds left, which take 0.745 at double speed.
    player.Wait(0.8s);
    EXPECT_EQ(scene->Find("Door")->AnchoredPosition().x, 100);
    EXPECT_TRUE(scene->Find("Ghost")->IsActive());
    EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(ClipTest, AnAnimatorReplaysAStateOnlyTheFirstTimeItIsSet)
{
    const Ref<Node> scene = Build(R"(
Animator:
  clips:
    - {events: [[0.5, Ended.SetActive(true)]]}
    - {state: 7, loop: true, tracks: [{node: Ended, y: [[0, 0], [1, 60]]}]}
children: {Ended: {size: 10, active: false}}
)");
    const Ref<Animator> animator = scene->GetComponent<Animator>();
    const Ref<Node> ended = scene->Find("Ended");
    player.Wait(1s);
    // The first SetState(0) plays the clip again, although it has already run by itself. Setting
    // the same state once more changes nothing.
    for (const bool replays : {true, false}) {
        ended->SetActive(false);
        animator->SetState(0);
        player.Wait(1s);
        EXPECT_EQ(ended->IsActive(), replays);
    }

    animator->SetState(7);
    // After 2.5 seconds the one-second loop is halfway through its third round, at 30 of 60.
    player.Wait(2.5s);
    EXPECT_NEAR(ended->AnchoredPosition().y, 30, 0.1f);
}

} // namespace

} // namespace lk
