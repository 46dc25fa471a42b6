/*
 * Moves bodies on a board one fixed step at a time and checks where they end up and which triggers
 * they report. Nodes are placed in canvas units, while velocities and MovePosition work in world
 * units, so targets are converted through the board. A listener on the moving body collects enters
 * and exits until the test takes them.
 */
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerHandler.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Screen.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace lk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Listener : public Component, public TriggerHandler {
public:
    std::vector<std::string> Take() { return std::exchange(m_Heard, {}); }

private:
    void OnTriggerEnter2D(Ref<Collider2D> other) override { m_Heard.push_back("+" + other->Name()); }
    // The collider may already be destroyed when its exit is reported, and the pointer is then
    // empty.
    void OnTriggerExit2D(Ref<Collider2D> other) override { m_Heard.push_back("-" + (other ? other->Name() : "gone")); }

    std::vector<std::string> m_Heard;
};

// A board measured in canvas units.
class Board : public EngineTest {
protected:
    Board() { Scale(1); }

    // Divides by the canvas units in a world unit, so that at scale 1 a length of 100 on the board
    // is 100 canvas units.
    void Scale(float scale) { m_Board->SetLocalScale(Vec3(scale / Screen::kCanvasUnitsPerWorldUnit)); }

    template <class Shape, class... Args>
    Ref<Shape> Add(std::string name, Vec2 at, Vec2 size, Args... args)
    {
        const Ref<Node> node = Node::Create(std::move(name), m_Board);
        node->SetAnchoredPosition(at);
        node->SetSize(size);
        return node->AddComponent<Shape>(args...);
    }

    static void Step() { Frame::Step(Seconds(1.f / 60)); }

    Ref<Node> m_Board = Node::Create("Board");
};

TEST_F(Board, ABallBouncesInsideItsWallsWithoutLosingSpeedWhileTheyAreScaled)
{
    Add<EdgeCollider2D>("Walls", {}, {},
                        std::vector<Vec2>{{-200, -150}, {200, -150}, {200, 150}, {-200, 150}, {-200, -150}});
    Node& ball = Add<CircleCollider2D>("Ball", {30, 0}, {40, 40})->GetNode();
    const Ref<Rigidbody2D> body = ball.AddComponent<Rigidbody2D>();
    body->SetBounciness(1);
    body->SetVelocity({1.2f, -1.2f});

    int bounces = 0;
    for (int frame = 0; frame < 1500; ++frame) {
        // The board grows from nothing to full size within 30 frames while the ball is already
        // moving.
        Scale(std::min(static_cast<float>(frame) / 30, 1.f));
        const Vec2 before = body->Velocity();
        Step();
        // Turning one component of 1.2 around changes the velocity by 2.4, well over the limit of
        // 1.
        bounces += glm::distance(before, body->Velocity()) > 1;
        // The ball has a radius of 20, so its centre should stay 20 inside the walls. The limits
        // lie 5 inside them and allow some overlap.
        ASSERT_TRUE(Rect({-195, -145}, {195, 145}).Contains(ball.AnchoredPosition())) << frame;
    }
    EXPECT_GT(bounces, 80);
    EXPECT_NEAR(std::abs(body->Velocity().x), 1.2f, 0.02f);
    EXPECT_NEAR(std::abs(body->Velocity().y), 1.2f, 0.02f);
}

TEST_F(Board, ADraggedPieceSlidesAlongWallsAndSkipsNoTrigger)
{
    Add<BoxCollider2D>("Wall", {100, 0}, {4, 2000});
    Add<BoxCollider2D>("Gate", {0, 100}, {100, 2})->SetTrigger(true);
    Add<BoxCollider2D>("Beyond", {130, 0}, {40, 2000})->SetTrigger(true);
    Node& piece = Add<CircleCollider2D>("Piece", {}, {20, 20})->GetNode();
    const Ref<Rigidbody2D> body = piece.AddComponent<Rigidbody2D>();
    const Ref<Listener> listener = piece.AddComponent<Listener>();

    // One step carries the piece right across the gate, so enter and exit both have to be reported
    // from the path and not from where it ends.
    body->MovePosition(m_Board->LocalToWorld({0, 300}));
    Step();
    EXPECT_NEAR(piece.AnchoredPosition().y, 300, 0.1f);
    EXPECT_THAT(listener->Take(), ElementsAre("+Gate", "-Gate"));

    for (int frame = 0; frame < 30; ++frame) {
        body->MovePosition(m_Board->LocalToWorld({400, 500}));
        Step();
    }
    // The wall's near face is at 98 and the piece has a radius of 10, which stops it at 88. The
    // upward part of the motion goes on to 500.
    EXPECT_NEAR(piece.AnchoredPosition().x, 88, 1);
    EXPECT_NEAR(piece.AnchoredPosition().y, 500, 1);
    // The trigger behind the wall starts at 110, which the piece never reaches, although its
    // target at 400 lies far past it.
    EXPECT_THAT(listener->Take(), IsEmpty());
    EXPECT_FALSE(body->IsMoving());
}

TEST_F(Board, AConcavePieceCountsOneContactForEachColliderAndEveryEnterHasItsExit)
{
    // Fills three quarters of a square and leaves the upper right empty. The square collider first
    // stands in that gap, 2 units clear of both edges.
    const auto corner = Add<PolygonCollider2D>(
        "Corner", {}, {},
        std::vector<Vec2>{{-100, -100}, {-100, 100}, {0, 100}, {0, 0}, {100, 0}, {100, -100}, {0, -100}});
    corner->SetTrigger(true);
    corner->GetNode().AddComponent<Rigidbody2D>();
    const Ref<Listener> listener = corner->GetNode().AddComponent<Listener>();
    const auto square = Add<BoxCollider2D>("Square", {52, 52}, {100, 100});
    const auto after = [&](auto change) {
        change();
        Step();
        return listener->Take();
    };

    EXPECT_THAT(after([] {}), IsEmpty());
    // The turn moves the gap to the lower right, and the square is now touched. It is reported
    // once, however many parts the concave shape has.
    EXPECT_THAT(after([&] { corner->GetNode().SetAngle(-90); }), ElementsAre("+Square"));
    // Moved to the centre, the square touches other parts of the shape, which must not give a
    // second enter.
    EXPECT_THAT(after([&] { square->GetNode().SetAnchoredPosition({}); }), IsEmpty());
    EXPECT_THAT(after([&] { square->SetEnabled(false); }), ElementsAre("-Square"));
    EXPECT_THAT(after([&] { square->SetEnabled(true); }), ElementsAre("+Square"));
    EXPECT_THAT(after([&] { square->GetNode().DestroyNow(); }), ElementsAre("-gone"));
    // Contacts with a trigger push nothing, so the piece has stayed in its place.
    EXPECT_EQ(corner->GetNode().AnchoredPosition(), Vec2(0));

    // A half turn about the y axis mirrors the shape and puts the gap in the upper left. The
    // overlap test and the bounds must follow that too.
    corner->GetNode().SetLocalAngles({0, 180, 0});
    EXPECT_TRUE(corner->OverlapPoint(m_Board->LocalToWorld({50, 50})));
    EXPECT_FALSE(corner->OverlapPoint(m_Board->LocalToWorld({-50, 50})));
    EXPECT_NEAR(corner->Bounds().Size().x * Screen::kCanvasUnitsPerWorldUnit, 200, 0.1f);
}

} // namespace
} // namespace lk
