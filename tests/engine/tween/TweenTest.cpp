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

    Sequence(node).AppendCallback(complete).AppendCallback(Note('x')).Append(SlideTo(5)).OnComplete(Note('a'));
    player.Step();
    SlideTo(7).OnUpdate(complete).OnComplete(Note('b'));
    player.Step();
    SlideTo(9, 0s).OnComplete({node, [&] { complete(), kill(), trail += 'c'; }});
    player.Step();
    Sequence(node).AppendCallback(kill).Append(SlideTo(100)).OnComplete(Note('x'));
    player.Wait(2s);
    EXPECT_EQ(trail, "abc");
    EXPECT_EQ(X(), 9);
}

TEST_F(TweenTest, EmptySequencesEndAndLoopsOfNoLengthDoNotSpin)
{
    Sequence(node).OnComplete(Note('a'));
    Sequence(node).AppendCallback(Note('b')).SetLoops(kForever);
    player.Step(3);
    EXPECT_EQ(trail, "ab");
}

TEST_F(TweenTest, LoopsRestartReturnOrAddUp)
{
    for (const auto& [type, x] :
         {std::pair(LoopType::Restart, 25), {LoopType::Yoyo, 75}, {LoopType::Incremental, 125}}) {
        node->SetAnchoredPosition({0, 0});
        SlideTo(100).SetLoops(kForever, type);
        player.Wait(1.25s);
        EXPECT_NEAR(X(), x, 0.1f);
        tween::Kill(node);
    }
}

TEST_F(TweenTest, AYoyoSequenceFiresEachEndOnceATurn)
{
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
    const Tween kept =
        Sequence(node).Append(SlideTo(10)).AppendInterval(1s).Append(SlideTo(30)).OnComplete(Note('a')).Keep().Pause();
    player.Wait(5s);
    EXPECT_EQ(X(), 0);
    kept.Play();
    player.Wait(3s);
    EXPECT_TRUE(kept.IsComplete());
    kept.Restart();
    EXPECT_EQ(X(), 0);
    player.Wait(3s);
    EXPECT_EQ(trail, "aa");
    EXPECT_EQ(X(), 30);
}

TEST_F(TweenTest, RotationModesTakeTheirOwnWays)
{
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
