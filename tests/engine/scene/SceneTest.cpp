/*
 * Checks how nodes and components live, refer to each other and are placed. Witness components
 * write each life cycle call to a shared diary, so the tests can compare the order of calls across
 * several nodes. SetActive and DestroyNow act at once, whereas Destroy and the first Start wait
 * for the player's next step. The later tests cover references, cloning, and positions in the
 * world and on the screen.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/Camera.h"
#include "engine/tween/NodeTweens.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace lk {

namespace {

using testing::ElementsAre;

std::vector<std::string> diary;

// Returns the entries and leaves the diary empty, so each check sees only what happened since the
// one before.
std::vector<std::string> TakeDiary()
{
    return std::exchange(diary, {});
}

struct Witness : Component {
    // Names the members for the class registry. The cloning test relies on this: it binds Note by
    // name and expects the three fields in the copy.
    static void Describe(Class<Witness>& c)
    {
        c.Field("inside", &Witness::inside);
        c.Field("outside", &Witness::outside);
        c.Field("onPoke", &Witness::onPoke);
        c.Method("Note", &Witness::Note);
    }

    void Note(const std::string& what) { diary.push_back(Name() + " " + what); }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    // Calling an Action that was never set does nothing; the life cycle test depends on that here
    // and in OnDestroy.
    void Update() override { onUpdate(); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override
    {
        // Written before the callback runs, so whatever that callback destroys is noted after this
        // entry.
        Note("destroy");
        onDestroy();
    }

    std::vector<Ref<Witness>> inside;
    Ref<Node> outside;
    Event<> onPoke;
    Action onUpdate;
    Action onDestroy;
};

struct SceneTest : EngineTest {
    static Ref<Witness> Make(std::string name, Ref<Node> parent = {})
    {
        return Node::Create(std::move(name), parent)->AddComponent<Witness>();
    }
};

TEST_F(SceneTest, LifeCycleFollowsTheHierarchy)
{
    const Ref<Node> root = Node::Create("root");
    // Under an inactive root nothing awakes, not even after a step.
    root->SetActive(false);
    const Ref<Witness> a = Make("a", root);
    const Ref<Witness> b = Make("b", a);
    b->SetEnabled(false);
    player.Step();
    EXPECT_THAT(TakeDiary(), ElementsAre());

    root->SetActive(true);
    // The disabled component of b awakes with its node but is not enabled until its own switch is
    // turned on.
    EXPECT_THAT(TakeDiary(), ElementsAre("a awake", "a enable", "b awake"));
    b->SetEnabled(true);
    // Two steps, but only one start for each: Start runs before the first update and is not
    // repeated, not even after the switching off and on below.
    player.Step(2);
    EXPECT_THAT(TakeDiary(), ElementsAre("b enable", "a start", "b start"));

    root->SetActive(false);
    root->SetActive(true);
    root->Destroy();
    // Destroy only marks the nodes, and the references stay valid until the step below.
    EXPECT_TRUE(b && b->GetNode().IsBeingDestroyed());
    EXPECT_THAT(TakeDiary(), ElementsAre("a disable", "b disable", "a enable", "b enable"));
    player.Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("a disable", "b disable", "a destroy", "b destroy"));
    EXPECT_FALSE(root || a || b);
}

TEST_F(SceneTest, ASlipCostsAnErrorLineAndNothingElse)
{
    const Ref<Witness> clumsy = Make("clumsy");
    const Ref<Witness> next = Make("next");
    // outside was never set, so using it raises the error. next comes after clumsy and must still
    // get its update in both frames.
    clumsy->onUpdate = {clumsy, [clumsy] { clumsy->outside->SetActive(true); }};
    int updates = 0;
    next->onUpdate = {next, [&] { ++updates; }};

    ExpectError("clumsy: A Node was used that is not set");
    player.Step(2);
    EXPECT_EQ(updates, 2);
}

TEST_F(SceneTest, AnObjectDestroyedByItsOwnCallbackTakesItsDeferredWorkAlong)
{
    // A plain pointer, because a Ref would turn empty at DestroyNow while the callback below still
    // has to reach the object.
    Witness* doomed = Make("doomed").Get();
    const Ref<Node> bystander = Node::Create("bystander");
    // The first part of an Action is its owner. Once doomed is gone the call is dropped, even on a
    // tween of the bystander, which itself runs on to scale 2.
    const Action never{doomed, [] { ADD_FAILURE(); }};
    CallAfter(0.1s, never);
    tween::Scale(bystander, 2, 0.1s).OnComplete(never);
    tween::Scale(doomed, 2, 0.1s).OnComplete([] { ADD_FAILURE(); });
    // The callback destroys its own object and clears the Action that is running. Both have to
    // last until it returns, which the final note proves.
    doomed->onUpdate = {doomed, [doomed] {
                            doomed->GetNode().DestroyNow();
                            doomed->onUpdate = nullptr;
                            doomed->Note("ran on");
                        }};

    player.Wait(1s);
    EXPECT_EQ(diary.back(), "doomed ran on");
    EXPECT_EQ(bystander->LocalScale().x, 2);
}

TEST_F(SceneTest, EachSaysGoodbyeOnceWhateverTheOthersDoMeanwhile)
{
    // What a does while being destroyed: destroy its parent, destroy or release its child, add a
    // new child, or remove only the child's component. All five must leave the same four entries.
    const std::function<void(Ref<Node>)> lastActs[]{
        [](Ref<Node> self) { self->Parent()->DestroyNow(); },
        [](Ref<Node> self) { self->Child(0)->DestroyNow(); },
        [](Ref<Node> self) { self->Child(0)->SetParent(nullptr); },
        [](Ref<Node> self) { Make("stillborn", self); },
        [](Ref<Node> self) { self->Child(0)->GetComponent<Witness>()->DestroyComponent(); },
    };
    for (const auto& lastAct : lastActs) {
        const Ref<Node> root = Node::Create("root");
        const Ref<Witness> a = Make("a", root);
        Make("b", a);
        a->onDestroy = {a, [&] { lastAct(a); }};
        // Drops the awake and enable entries from building the nodes.
        TakeDiary();

        a->GetNode().DestroyNow();
        // The first act has already destroyed the root, so it may be gone by now.
        if (root)
            root->Destroy();
        player.Step();
        EXPECT_THAT(TakeDiary(), ElementsAre("a disable", "b disable", "a destroy", "b destroy"));
        EXPECT_TRUE(Scene::Roots().empty());
    }
}

TEST_F(SceneTest, ARefDoesNotComeBackToLifeWithALaterObject)
{
    const Ref<Node> old = Node::Create("old");
    old->DestroyNow();
    const Ref<Node> young = Node::Create("young");
    // The later node may take the place of the old one inside the engine; the old reference must
    // neither point to it nor compare equal.
    EXPECT_FALSE(old);
    EXPECT_NE(old, young);
}

TEST_F(SceneTest, ACloneRefersToItsOwnPartsAndToTheSameOutside)
{
    ClassRegistry::Instance().Add<Witness>();
    const Ref<Witness> source = Make("source");
    const Ref<Witness> part = Make("part", source);
    source->inside = {part};
    source->outside = Node::Create("outside");
    // Ties the event to a method of the child. In the clone, that binding has to lead to the
    // cloned child, just as the references in inside do.
    Binding binding = *ClassRegistry::Instance().Bind(part, "Note");
    binding.argument = "poked";
    source->onPoke.SetBindings({binding});
    source->onPoke.Add([] { ADD_FAILURE() << "listeners are not cloned"; });

    const Ref<Witness> copy = source->GetNode().Clone()->GetComponent<Witness>();
    // The new name tells the two children apart, so the checks below show which one was reached.
    copy->GetNode().Child(0)->SetName("copied part");
    EXPECT_EQ(copy->inside.at(0)->Name(), "copied part");
    EXPECT_EQ(copy->outside, source->outside);
    copy->onPoke();
    EXPECT_EQ(diary.back(), "copied part poked");
}

TEST_F(SceneTest, ReparentingKeepsTheLayoutOrThePlaceInTheWorld)
{
    const Ref<Node> frame = Node::Create("frame");
    frame->SetSize({200, 100});
    frame->SetAnchoredPosition({10, 20});
    frame->SetLocalScale({2, 2, 0});
    frame->SetAngle(90);
    const Ref<Node> corner = Node::Create("corner");
    corner->SetAnchors({1, 1}, {1, 1});

    corner->SetParent(frame);
    // The upper right corner is (100, 50) from the middle. Scaled by 2 it is (200, 100), turned by
    // 90 degrees (-100, 200), and moved by (10, 20) it is (-90, 220).
    EXPECT_LT(glm::distance(Vec2(corner->WorldPosition()), Vec2(-90, 220)), 1e-3f);
    // With no size, all anchors fall on the middle, so the corner moves to the frame's own
    // position.
    frame->SetSize({0, 0});
    EXPECT_EQ(Vec2(corner->WorldPosition()), Vec2(10, 20));

    // This time the pose in the world is kept, so the corner takes on the angle and scale it had
    // from the frame.
    corner->SetParent(nullptr, KeepPose::World);
    EXPECT_EQ(corner->AnchoredPosition(), Vec2(10, 20));
    EXPECT_EQ(corner->Angle(), 90);
    EXPECT_EQ(corner->LocalScale().x, 2);
    // A node cannot be put under its own child.
    EXPECT_THROW(corner->SetParent(Node::Create("child", corner)), std::logic_error);
}

TEST_F(SceneTest, ScreenPointsReachMirroredNodesButNotFlatOnes)
{
    const Ref<Camera> camera = Node::Create("camera")->AddComponent<Camera>();
    const Ref<Node> card = Node::Create("card");
    // Half the screen height is 568 pixels for one world unit, so this scale makes one local unit
    // one pixel.
    card->SetLocalScale({1 / 568.f, 1 / 568.f, 0});
    card->SetLocalAngles({0, 180, 0});
    // (420, 600) is (100, 32) from the middle of the screen. Turned by 180 degrees about the
    // upright axis, the card mirrors x, which gives -100.
    EXPECT_LT(glm::distance(*camera->ScreenToLocal(card, {420, 600}), Vec2(-100, 32)), 1e-2f);
    EXPECT_LT(glm::distance(camera->WorldToScreen(card->LocalToWorld({-100, 32})), Vec2(420, 600)), 1e-2f);

    // A width of zero cannot be undone, so there is no local point to return. The zero depth above
    // does no harm.
    card->SetLocalScale({0, 1, 1});
    EXPECT_FALSE(camera->ScreenToLocal(card, {320, 568}));
}

} // namespace

} // namespace lk
