/*
 * Plays the animations of one stage room through a simulated player and checks where they leave
 * their nodes, when they report their end and what is saved. Waiting on the player moves the game
 * on, so the checks before and after a wait bracket the moment at which something should happen.
 * The tests cover timelines, clips that are stopped, paused or repeated, cut-scenes made on demand
 * and a random rotation.
 */
#include "data/records/GameDataMgr.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "puzzle/anim/AnimBase.h"
#include "puzzle/anim/loops/RotateAuto.h"
#include "puzzle/rooms/MissionMgr.h"
#include "puzzle/rooms/PanelBase.h"
#include "puzzle/rooms/PanelMgr.h"
#include "scene/ComponentBase.h"
#include "scene/GameRoot.h"
#include "support/RoomTest.h"

namespace lk {
namespace {

using AnimationTest = RoomTest;

const std::string kRoom = "M9Stage";

// Serves both the played and the restored state, so the two cannot drift apart. Each timeline must
// hold nodes of these names.
void ExpectTheTroupeAtItsEnd(const Node& troupe)
{
    EXPECT_EQ(troupe.Find("Walker")->AnchoredPosition(), Vec2(-100, -150));
    EXPECT_FLOAT_EQ(troupe.Find("Ghosts")->GetComponent<CanvasGroup>()->Alpha(), 0.5f);
    // Compares the difference between the angles, so that 405 degrees would pass for 45.
    EXPECT_NEAR(DeltaDegrees(troupe.Find("Turner")->Angle(), 45), 0, 0.01);
    EXPECT_EQ(troupe.Find("Dyed")->GetComponent<Image>()->GetColor(), Color(1, 0.2f, 0, 1));
    EXPECT_LT(glm::distance(troupe.Find("Jumper")->WorldPosition(), Vec3(0, -0.5f, 0)), 0.001f);
    EXPECT_EQ(troupe.Find("Grower")->Size(), Vec2(30, 120));
    EXPECT_FLOAT_EQ(troupe.Find("Drained")->GetComponent<Image>()->FillAmount(), 0.25f);
    EXPECT_LT(glm::distance(troupe.Find("Scroll")->GetComponent<ScrollView>()->NormalizedPosition(), Vec2(1, 0.5f)),
              0.001f);
}

TEST_F(AnimationTest, EveryKindOfStepReachesItsEndPlayedOrRestored)
{
    const struct {
        const char* name;
        Seconds length;
    } timelines[]{{"InTurn", 9s}, {"Together", 1s}};

    PlayIn(kRoom, [&](Player& player) {
        for (const auto& [name, length] : timelines) {
            SCOPED_TRACE(name);
            player.Tap(name);
            // The end is bracketed by 200 ms on each side: InTurn must be unfinished at 8.8 s and
            // done at 9.2 s.
            player.Wait(length - 200ms);
            EXPECT_FALSE(GameDataMgr::IsDo(name));
            player.Wait(400ms);
            EXPECT_TRUE(GameDataMgr::IsDo(name)) << "a step that cannot be played takes no time";
            ExpectTheTroupeAtItsEnd(*player.Find(name));
            EXPECT_TRUE(player.Find(name)->Find("Bow")->IsActive());
        }
        Snapshot(player, "timelines");

        EnterRoom(player, kRoom);
        for (const auto& [name, length] : timelines) {
            SCOPED_TRACE(name);
            ExpectTheTroupeAtItsEnd(*player.Find(name));
            // Entering again puts the nodes at their end without playing, and Bow, which the
            // played timeline showed, stays hidden.
            EXPECT_FALSE(player.Find(name)->Find("Bow")->IsActive());
        }
    });
}

TEST_F(AnimationTest, AClipThatWasStoppedCanBePlayedAgain)
{
    PlayIn(kRoom, [](Player& player) {
        for (const char* name : {"Bird", "Puppet"}) {
            SCOPED_TRACE(name);
            const auto anim = FindIn<AnimBase>(player, name);
            const auto x = [anim] { return anim->GetNode().AnchoredPosition().x; };
            int ends = 0;
            anim->PlayAnim({anim, [&ends] { ++ends; }});
            player.Wait(500ms);
            // Stopping must hold the node where it is: after another second it is still short of
            // 60, and no end has been reported.
            anim->AnimStop();
            player.Wait(1s);
            EXPECT_LT(x(), 60);
            anim->AnimRewind();
            EXPECT_EQ(x(), 0);
            EXPECT_EQ(ends, 0);

            // Passes no callback, yet the one from the first call is kept and counts this end.
            anim->PlayAnim();
            player.Wait(2s);
            EXPECT_EQ(x(), 100);
            EXPECT_EQ(ends, 1);
            // The kept callback refers to ends, which is gone after this turn of the loop, so an
            // empty one takes its place. This also starts the clip again, hence the AnimStop for
            // Puppet below.
            anim->PlayAnim({});
        }

        const auto puppet = FindIn<AnimBase>(player, "Puppet");
        puppet->AnimStop();
        puppet->PlayClipByName("Left");
        player.Wait(500ms);
        puppet->PauseAnim();
        player.Wait(1s);
        // A paused clip still counts as playing. AnimContinue then finishes the remaining half,
        // not the whole clip from its start.
        EXPECT_TRUE(puppet->GetIsPlaying());
        puppet->AnimContinue();
        player.Wait(1s);
        EXPECT_EQ(puppet->GetNode().AnchoredPosition().x, -100);
    });
}

TEST_F(AnimationTest, AClipThatEndsAgainDoesNotPayAgain)
{
    PlayIn(kRoom, [](Player& player) {
        int rewards = 0;
        const auto encore = FindIn<ComponentBase>(player, "Encore");
        encore->m_Complete.m_CompleteCall.m_CallBackEvent.Add({encore, [&rewards] { ++rewards; }});
        player.Tap(encore);
        Settle(player);

        // As when its pop is closed and opened.
        encore->SetActive(false);
        encore->SetActive(true);
        player.Wait(1s);
        EXPECT_EQ(rewards, 1);
    });
}

TEST_F(AnimationTest, AClipThatCannotPlayWhereItLiesEndsAtOnce)
{
    PlayIn(kRoom, [](Player& player) {
        for (const char* name : {"CueClip", "CueAnimator"}) {
            SCOPED_TRACE(name);
            player.Tap(name);
            Settle(player);
            // With nothing to wait for, the step must still be saved as done, or whatever depends
            // on it would stay shut.
            EXPECT_TRUE(GameDataMgr::IsDo(name));
        }
    });
}

TEST_F(AnimationTest, ACutSceneIsMadeOnlyForSomeoneWhoIsStillThere)
{
    PlayIn(kRoom, [](Player& player) {
        const Ref<Node> layer = GameRoot::Instance->cgParent;
        const Ref<Node> caller = player.Find("Bird");
        GameBase::CrateAnim("M9Interlude", "M9Interlude", {caller, [] {}});
        // The caller is gone before the cut-scene is ready, so nothing may be added to the layer.
        caller->DestroyNow();
        player.Wait(1s);
        EXPECT_EQ(layer->ChildCount(), 0);

        // The lambda captures nothing, so the coroutine does not depend on the closure across its
        // suspensions. It destroys the cut-scene itself once it has been played.
        const auto interlude = []() -> Routine {
            const Ref<AnimBase> anim = co_await GameBase::CrateAnim("M9Interlude", "M9Interlude");
            co_await GameBase::Played(anim);
            anim->GetNode().Destroy();
        };
        PanelMgr::openedPanelBase->StartRoutine(interlude());
        player.Find("Window_Chat");
        player.Wait(400ms);
        Snapshot(player, "cut-scene");
        EXPECT_EQ(layer->ChildCount(), 1);
        player.WaitUntil([layer] { return layer->ChildCount() == 0; }, "the cut-scene to end under its dialogue", 1s);
        Settle(player);

        ExpectError("no template \"Lost\"");
        // The optional tells a callback that has not come yet from one that came with an empty
        // reference, which is how a failure is reported.
        std::optional<Ref<Node>> lost;
        GameBase::CrateObject("M9Stage", "Lost", Unowned([&lost](Ref<Node> object) { lost = object; }));
        player.WaitUntil([&lost] { return lost.has_value(); }, "word of the missing cut-scene");
        EXPECT_FALSE(*lost);
    });
}

TEST_F(AnimationTest, ARandomTurnKeepsWithinItsBounds)
{
    PlayIn(kRoom, [](Player& player) {
        const auto vane = FindIn<RotateAuto>(player, "Weathervane");
        vane->Player();
        const float start = vane->GetNode().Angle();
        player.Wait(1s);
        // The turn after one second must lie between 9.5 and 40.5 degrees. DeltaDegrees keeps this
        // right when the angle passes a full circle.
        EXPECT_NEAR(DeltaDegrees(start, vane->GetNode().Angle()), 25, 15.5);
    });
}

} // namespace
} // namespace lk
