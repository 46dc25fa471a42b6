/*
 * Runs tweens on one node through simulated time and compares positions and callback order with
 * values worked out by hand. The fixture's player moves the clock, and a new tween does nothing
 * until the player steps or it is completed by hand. Callbacks write single letters into a shared
 * trail, so one string shows what fired, how often and in which order. The node is the target of
 * the tweens, and that is how Complete and Kill find them.
 */
#include "engine/tween/NodeTweens.h"
#include "support/EngineTest.h"

namespace lk {

namespace {

struct TweenTest : EngineTest {
    Action Note(char mark)
    {
        return Unowned([this, mark] { trail += mark; });
    }
    float X() const { return node->AnchoredPosition().x; }
    // Linear easing makes the position proportional to the time passed, which keeps the expected
    // values simple.
    Tween SlideTo(float x, Seconds time = 1s) const
    {
        return tween::MoveAnchoredX(node, x, time).SetEase(Ease::Linear);
    }

    Ref<Node> node = Node::Create("node");
    std::string trail;
};

TEST_F(TweenTest, TakesItsStartValueWhenItStartsEvenOnAnInactiveNode)
{
    node->SetActive(false);
    tween::MoveAnchoredX(node, 200, 1s).SetDelay(1s);
    // Moving the node during the delay shows when the start value is read. Half a second into the
    // slide the default ease is three quarters of the way from 100 to 200, hence 175; a start read
    // at creation would have been 0.
    node->SetAnchoredPosition({100, 0});
    player.Wait(1.5s);
    EXPECT_NEAR(X(), 175, 0.1f);
}

TEST_F(TweenTest, CompletingFiresTheEndOnceAndInnerCallbacksOnlyOnRequest)
{
    for (const auto& [inner, expected] :
         {std::pair(InnerCallbacks::Skip, "E"), std::pair(InnerCallbacks::Run, "abE")}) {
        trail.clear();
        Sequence(node)
            .Append(SlideTo(5).OnComplete(Note('a')))
            .AppendCallback(Note('b'))
            .Append(SlideTo(9))
            .OnComplete(Note('E'));
        tween::Complete(node, inner);
        // The second call and the wait after it must add nothing to the trail, as the sequence has
        // already ended.
        tween::Complete(node, inner);
        player.Wait(3s);
        EXPECT_EQ(trail, expected);
        EXPECT_EQ(X(), 9);
    }
}

TEST_F(TweenTest, MayBeCompletedOrKilledFromItsOwnCallbacks)
{
    const Action complete{node, [this] { tween::Complete(node); }};
    const Action kill{node, [this] { tween::Kill(node); }};

    // The first callback completes the sequence it belongs to. Inner callbacks are skipped by
    // default, so x stays out, while the end callback still runs once.
    Sequence(node).AppendCallback(complete).AppendCallback(Note('x')).Append(SlideTo(5)).OnComplete(Note('a'));
    player.Step();
    SlideTo(7).OnUpdate(complete).OnComplete(Note('b'));
    player.Step();
    // A tween of no length ends in its first step. Completing and killing it from its own end
    // callback must not fire that callback again.
    SlideTo(9, 0s).OnComplete({node, [&] { complete(), kill(), trail += 'c'; }});
    player.Step();
    // Killing leaves the node where it is and fires no end callback, so the position stays 9 and
    // the last x is not heard.
    Sequence(node).AppendCallback(kill).Append(SlideTo(100)).OnComplete(Note('x'));
    player.Wait(2s);
    EXPECT_EQ(trail, "abc");
    EXPECT_EQ(X(), 9);
}

TEST_F(TweenTest, EmptySequencesEndAndLoopsOfNoLengthDoNotSpin)
{
    Sequence(node).OnComplete(Note('a'));
    // A turn of no length could repeat without end inside one step. Three steps give a single b,
    // so the loop ends after one turn.
    Sequence(node).AppendCallback(Note('b')).SetLoops(kForever);
    player.Step(3);
    EXPECT_EQ(trail, "ab");
}

TEST_F(TweenTest, LoopsRestartReturnOrAddUp)
{
    // At 1.25 s each slide is a quarter into its second turn: from 0 again for 25, back from 100
    // for 75, or on from 100 for 125.
    for (const auto& [type, x] :
         {std::pair(LoopType::Restart, 25), {LoopType::Yoyo, 75}, {LoopType::Incremental, 125}}) {
        node->SetAnchoredPosition({0, 0});
        SlideTo(100).SetLoops(kForever, type);
        player.Wait(1.25s);
        EXPECT_NEAR(X(), x, 0.1f);
        tween::Kill(node);
    }
}

TEST_F(TweenTest, AnIncrementalSequenceGoesOnFromWhereItEnded)
{
    // A turn lasts 2 s, an interval and then a slide. At 2.5 s the second interval is running at
    // 100, at 3.5 s the second slide is halfway at 150, and by 8.5 s the three turns have ended at
    // 300.
    Sequence(node).AppendInterval(1s).Append(SlideTo(100)).SetLoops(3, LoopType::Incremental);
    for (const auto& [wait, x] : {std::pair(2.5s, 100), {1.0s, 150}, {5.0s, 300}}) {
        player.Wait(wait);
        EXPECT_NEAR(X(), x, 0.1f);
    }
}

TEST_F(TweenTest, OneThatFailsIsKilledAndTheOthersOfItsTargetStillComplete)
{
    ExpectError("A tween failed");
    // The setter throws because it uses an empty Ref. That tween dies without its end callback,
    // and Complete still has to reach the slide after it.
    tween::Drive(node, 1s, [] { return [](float) { Ref<Node>()->Destroy(); }; }).OnComplete(Note('x'));
    SlideTo(9).OnComplete(Note('a'));
    tween::Complete(node);
    EXPECT_EQ(trail, "a");
    EXPECT_FALSE(tween::IsTweening(node));
}

TEST_F(TweenTest, PathsJumpsAndCurvesPassThroughTheirPoints)
{
    struct Case {
        // Kept as a function so that the tween is created after the node has been put back to
        // zero.
        std::function<Tween()> start;
        Vec2 atAQuarter;
        Vec2 atTheEnd;
    };
    // The path is 80 long, so a quarter is 20: 10 across and 10 up. The jump makes two hops of
    // height 30, and at a quarter the first is at its top: 2 of the rise to 8 plus 30 gives 32.
    const Case cases[]{
        {[this] { return tween::Path(node, {{0, 0}, {10, 0}, {10, 70}}, 1s); }, {10, 10}, {10, 70}},
        {[this] { return tween::Path(node, {}, 1s); }, {0, 0}, {0, 0}},
        {[this] { return tween::Jump(node, {40, 8, 0}, 30, 2, 1s); }, {10, 32}, {40, 8}},
        {[this] { return SlideTo(100).SetEase(Curve{{0, 0}, {0.25f, 1.2f}, {1, 1}}); }, {120, 0}, {100, 0}},
    };
    for (const auto& [start, atAQuarter, atTheEnd] : cases) {
        node->SetAnchoredPosition({0, 0});
        start().SetEase(Ease::Linear);
        player.Wait(0.25s);
        EXPECT_LT(glm::distance(node->AnchoredPosition(), atAQuarter), 0.01f);
        player.Wait(1s);
        EXPECT_EQ(node->AnchoredPosition(), atTheEnd);
    }
}

TEST(Eases, RunFromZeroToOneWithoutALeap)
{
    constexpr int kSteps = 1000;
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        const auto at = [ease](int step) {
            return Evaluate(static_cast<Ease>(ease), static_cast<float>(step) / kSteps);
        };
        // A limit of 0.05 for a thousandth of the time lets steep eases through but catches a gap
        // where two pieces of a formula meet.
        for (int step = 0; step < kSteps; ++step)
            ASSERT_NEAR(at(step), at(step + 1), 0.05f) << EnumName(static_cast<Ease>(ease)) << " at " << step;
    }
}

TEST_F(TweenTest, AYoyoSequenceFiresEachEndOnceATurn)
{
    // The ends are reached at 0, 1, 2 and 3 s, and each fires once although one turn ends there
    // and the next begins. A quarter into the fourth turn, on the way back, the node is at 75.
    Sequence(node)
        .AppendCallback(Note('<'))
        .Append(SlideTo(100))
        .AppendCallback(Note('>'))
        .SetLoops(kForever, LoopType::Yoyo);
    player.Wait(3.25s);
    EXPECT_EQ(trail, "<><>");
    EXPECT_NEAR(X(), 75, 0.1f);
}

TEST_F(TweenTest, AKeptSequenceWaitsPlaysAndRestarts)
{
    // Keep lets the handle be used after the end: IsComplete can still be asked and Restart plays
    // it again. The three parts last 3 s together.
    const Tween kept =
        Sequence(node).Append(SlideTo(10)).AppendInterval(1s).Append(SlideTo(30)).OnComplete(Note('a')).Keep().Pause();
    player.Wait(5s);
    EXPECT_EQ(X(), 0);
    kept.Play();
    player.Wait(3s);
    EXPECT_TRUE(kept.IsComplete());
    kept.Restart();
    // Restart puts the node back at once, before any step.
    EXPECT_EQ(X(), 0);
    player.Wait(3s);
    EXPECT_EQ(trail, "aa");
    EXPECT_EQ(X(), 30);
}

TEST_F(TweenTest, RotationModesTakeTheirOwnWays)
{
    // From 10 to 290 the short way is 80 backwards, so halfway is -30, or 330. The long way is 280
    // forwards, reaching 150. The two adding modes turn by 290 and reach 10 + 145 = 155.
    const std::pair<RotateMode, float> halfway[] = {{RotateMode::Shortest, 330},
                                                    {RotateMode::Beyond360, 150},
                                                    {RotateMode::LocalAxisAdd, 155},
                                                    {RotateMode::WorldAxisAdd, 155}};
    for (const auto& [mode, angle] : halfway) {
        node->SetAngle(10);
        tween::RotateLocal(node, {0, 0, 290}, 1s, mode).SetEase(Ease::Linear);
        player.Wait(0.5s);
        EXPECT_NEAR(node->Angle(), angle, 0.01f);
        tween::Kill(node);
    }
}

TEST_F(TweenTest, TurnsAndShakesThatRunTogetherAddUp)
{
    // The second pair starts five steps into the first, so they overlap and end at different
    // times. Each must add its own share: two turns of 30 make 60, and both shakes leave no offset
    // behind.
    for (const Seconds time : {0.3s, 0.5s}) {
        tween::RotateLocal(node, {0, 0, 30}, time, RotateMode::LocalAxisAdd);
        tween::Shake(node, time, {.strength = Vec3(4)});
        player.Step(5);
    }
    EXPECT_GT(glm::length(node->AnchoredPosition()), 0.1f);
    player.Wait(1s);
    EXPECT_NEAR(node->Angle(), 60, 0.011f);
    EXPECT_LT(glm::length(node->AnchoredPosition()), 1e-4f);
}

} // namespace

} // namespace lk
