/*
 * Runs coroutines on a component and checks in which frame each step is reached. The routines note
 * letters and frame numbers in a trail, which the tests compare after moving the player on by
 * frames or seconds. A second is 60 frames here. StartRoutine runs a routine at once up to its
 * first unfinished wait, so a step can be noted before any frame has passed.
 */
#include "engine/tween/NodeTweens.h"
#include "support/EngineTest.h"

namespace lk {

namespace {

struct RoutineTest : EngineTest {
    // Notes each step with the frame it was reached in.
    void Reach(char step) { trail += fmt::format("{}{} ", step, Clock::FrameCount()); }

    Routine Inner()
    {
        co_await 0s;
        Reach('b');
    }

    Routine EveryKindOfWait()
    {
        Reach('a');
        co_await Inner();
        co_await EndOfFrame();
        Reach('c');
        co_await 1s;
        Reach('d');
        // Both this wait and the next are over as soon as they begin, so d and e fall in the same
        // frame.
        co_await Until{[] { return true; }};
        co_await Await([](Action done) { done(); });
        Reach('e');
        co_await tween::Scale(owner, 2, 0.5s);
        Reach('f');
        // Keeps the callback in the fixture, so the test decides when the wait ends and with which
        // letter.
        Reach(co_await Await<char>([this](Callback<char> done) { answer = done; }));
        co_await 10s;
        Reach('z');
    }

    // Calls back into the code that ends this very routine. Execution goes on to the next co_await
    // and no further, so neither Inner's letter nor the failure is reached. The function is taken
    // by value, which gives the coroutine frame its own copy.
    Routine Interrupted(std::function<void()> interrupt)
    {
        co_await NextFrame();
        interrupt();
        trail += "ran on";
        co_await Inner();
        ADD_FAILURE();
    }

    Routine After(Tween tween, char step)
    {
        co_await tween;
        Reach(step);
    }

    Routine Failing()
    {
        co_await NextFrame();
        throw std::runtime_error("tripped");
    }

    Routine Calling(Routine inner)
    {
        co_await inner;
        ADD_FAILURE();
    }

    Ref<Component> owner = Node::Create("owner")->AddComponent<Component>();
    Callback<char> answer;
    std::string trail;
};

TEST_F(RoutineTest, WaitsAddNoFramesOfTheirOwn)
{
    owner->StartRoutine(EveryKindOfWait());
    player.Step(100);
    answer('g');
    // The wait already ended with g, so a second answer is ignored.
    answer('h');
    // The 1s wait from frame 1 ends in frame 61. The tween begun there takes 30 frames, counting
    // 61 itself, and so ends in 90.
    EXPECT_EQ(trail, "a0 b1 c1 d61 e61 f90 g100 ");
}

TEST_F(RoutineTest, EveryRoutineThatAwaitsATweenGoesOn)
{
    const Tween shared = tween::Scale(owner, 2, 0.5s);
    owner->StartRoutine(After(shared, 'a'));
    owner->StartRoutine(After(shared, 'b'));
    player.Wait(1s);
    // The tween ended in frame 30, so awaiting it now goes straight on, without another step of
    // the player.
    owner->StartRoutine(After(shared, 'c'));
    EXPECT_EQ(trail, "a30 b30 c60 ");
}

TEST_F(RoutineTest, ARoutineGoesOnWhenTheTweenItAwaitsIsKilledOrLosesItsTarget)
{
    const Ref<Node> target = Node::Create("target");
    const Ref<Node> doomed = Node::Create("doomed");
    const Tween inner = tween::Scale(owner, 3, 1s);
    owner->StartRoutine(After(tween::Scale(target, 2, 1s), 'a'));
    owner->StartRoutine(After(tween::Scale(doomed, 2, 1s), 'b'));
    owner->StartRoutine(After(inner, 'c'));
    // The sequence takes over a tween that a routine already awaits. Killing the sequence
    // therefore releases both c and d.
    const Sequence sequence = Sequence(owner).Append(inner);
    owner->StartRoutine(After(sequence, 'd'));

    player.Step(3);
    tween::Kill(target);
    EXPECT_EQ(trail, "") << "a kill runs no routine from inside the code that kills";
    // The waiting routine resumes in the frame after the kill: a in 4, the others in 5.
    player.Step();
    doomed->DestroyNow();
    sequence.Kill();
    player.Step(60);
    EXPECT_EQ(trail, "a4 b5 d5 c5 ");
}

TEST_F(RoutineTest, ARoutineEndedFromInsideRunsToItsNextWait)
{
    // Switching off and on again must not revive the routine. Destroying the node comes last
    // because it takes the owner away.
    const std::function<void()> ways[] = {
        [this] { owner->StopRoutine("named"); },
        [this] { owner->SetActive(false), owner->SetActive(true); },
        [this] { owner->GetNode().DestroyNow(); },
    };
    for (const auto& way : ways) {
        trail.clear();
        // The name belongs to the outer routine, while the one it awaits does the ending; both
        // have to stop.
        const RoutineHandle handle = owner->StartRoutine(Calling(Interrupted(way)), "named");
        player.Step(3);
        EXPECT_EQ(trail, "ran on");
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(RoutineTest, ACallbackThatOutlivesItsRoutineDoesNothing)
{
    owner->StartRoutine(EveryKindOfWait());
    player.Step(100);
    // Destroy takes effect during the next step, so one is needed before the late answer.
    owner->GetNode().Destroy();
    player.Step();
    trail.clear();
    answer('g');
    EXPECT_EQ(trail, "");
}

TEST_F(RoutineTest, AnErrorEndsTheWholeChainWithOneLine)
{
    ExpectError("owner: tripped");
    const RoutineHandle handle = owner->StartRoutine(Calling(Failing()));
    player.Step();
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, DelayedCallsFollowTheTimeScaleAndOutlastDeactivation)
{
    Clock::SetTimeScale(2);
    CallAfter(1s, {owner, [this] { Reach('b'); }});
    // Each 0s delay waits for the following frame, so the nested call arrives in frame 2. At
    // double speed, the one second above takes 30 frames.
    CallAfter(0s, {owner, [this] { CallAfter(0s, {owner, [this] { Reach('a'); }}); }});
    owner->SetActive(false);
    player.Step(60);
    EXPECT_EQ(trail, "a2 b30 ");
}

} // namespace

} // namespace lk
