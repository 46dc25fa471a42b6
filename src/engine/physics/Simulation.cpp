/*
 * Runs one frame of physics in a Box2D world. The constructor turns the participants' pieces into
 * fixtures, on one shared static body for colliders without a rigidbody and on a dynamic body for
 * each rigidbody. Run then splits the time into stages, steps the world through them, gathers the
 * trigger overlaps after each, and writes positions and velocities back. Lengths inside the world
 * are in metres, so they are multiplied by kMetres on the way in and divided by it on the way out.
 */
#include "engine/physics/Simulation.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Polygon.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Screen.h"

#include <box2d/box2d.h>

namespace lk {
namespace {

// Box2D's tolerances are in metres. At this scale they are well under a canvas unit.
constexpr float kCanvasUnitsPerMetre = 25;
constexpr float kMetres = Screen::kCanvasUnitsPerWorldUnit / kCanvasUnitsPerMetre;
// A move is made in stages this long, so that it skips no trigger.
constexpr float kStageLength = 8 / kCanvasUnitsPerMetre;
// At 8 canvas units a stage this covers 1024 canvas units in a frame. A longer move gets longer
// stages, not more of them.
constexpr int kMostStages = 128;
// Box2D cannot hold anything thinner, as when a pop is scaled to nothing.
constexpr float kThinnest = 2 * b2_linearSlop;
constexpr int kSolverIterations = 8;

b2Vec2 ToBox2D(Vec2 metres)
{
    return {metres.x, metres.y};
}

Vec2 FromBox2D(b2Vec2 metres)
{
    return {metres.x, metres.y};
}

// One point makes a circle, two make an edge and more make a polygon. Null means that the piece is
// too small for Box2D, and the caller then leaves it out.
std::unique_ptr<b2Shape> ShapeOf(const Collider2D::Piece& piece)
{
    std::vector<b2Vec2> points;
    float longestSide = 0;
    for (std::size_t i = 0; i < piece.points.size(); ++i) {
        points.push_back(ToBox2D(piece.points[i] * kMetres));
        const Vec2 next = piece.points[(i + 1) % piece.points.size()];
        longestSide = std::max(longestSide, glm::distance(piece.points[i], next));
    }

    if (points.size() == 1 && piece.radius * kMetres > kThinnest) {
        auto circle = std::make_unique<b2CircleShape>();
        circle->m_p = points[0];
        circle->m_radius = piece.radius * kMetres;
        return circle;
    }
    if (points.size() == 2 && longestSide * kMetres > kThinnest) {
        auto edge = std::make_unique<b2EdgeShape>();
        edge->SetTwoSided(points[0], points[1]);
        return edge;
    }
    // Area divided by the longest side is a measure of thickness: a 4 by 0.5 rectangle gives 2 / 4
    // = 0.5. Multiplying the other side instead avoids dividing by zero when all points coincide.
    if (points.size() > 2 && std::abs(SignedArea(piece.points)) * kMetres > kThinnest * longestSide) {
        auto polygon = std::make_unique<b2PolygonShape>();
        polygon->Set(points.data(), static_cast<int>(points.size()));
        return polygon;
    }
    return nullptr;
}

// Every body starts at the origin with its shapes in world coordinates, so its position is how far it has moved.
b2Body* CreateBody(b2World& world, b2BodyType type)
{
    b2BodyDef definition;
    definition.type = type;
    definition.fixedRotation = true;
    definition.allowSleep = false;
    return world.CreateBody(&definition);
}

} // namespace

Simulation::Simulation(std::span<const Participant> participants)
    : m_World(std::make_unique<b2World>(b2Vec2(0, 0)))
    , m_Walls(CreateBody(*m_World, b2_staticBody))
{
    for (std::size_t index = 0; index < participants.size(); ++index) {
        const auto& [collider, rigidbody] = participants[index];
        b2FixtureDef fixture;
        // Overlaps reads this index back to name the collider. All pieces of one collider share
        // it.
        fixture.userData.pointer = index;
        fixture.isSensor = collider->IsTrigger();
        fixture.density = 1;
        fixture.friction = 0;
        fixture.restitution = rigidbody ? rigidbody->Bounciness() : 0;
        fixture.restitutionThreshold = 0;
        b2Body* body = rigidbody ? BodyFor(rigidbody) : m_Walls;
        for (const Collider2D::Piece& piece : collider->Pieces()) {
            const auto shape = ShapeOf(piece);
            // CreateFixture makes its own copy of the shape, so this one may be freed at the end
            // of the round.
            fixture.shape = shape.get();
            if (shape)
                body->CreateFixture(&fixture);
        }
    }
}

Simulation::~Simulation() = default;

b2Body* Simulation::BodyFor(Ref<Rigidbody2D> rigidbody)
{
    const auto found = std::ranges::find(m_Movers, rigidbody, &Mover::rigidbody);
    if (found != m_Movers.end())
        return found->body;

    // Made on first sight of the rigidbody; its further colliders find this entry and join the
    // same body.
    Mover& mover = m_Movers.emplace_back(Mover{rigidbody, CreateBody(*m_World, b2_dynamicBody), {}});
    // Taking the destination out means that it serves for one simulation only. The journey is
    // relative, because bodies start at the origin and not at their node.
    if (const auto destination = std::exchange(rigidbody->m_Destination, {}))
        mover.journey = (*destination - Vec2(rigidbody->GetNode().WorldPosition())) * kMetres;
    return mover.body;
}

std::vector<std::vector<Simulation::Overlap>> Simulation::Run(Seconds delta)
{
    // Without a shape nothing would keep a body inside its walls.
    std::erase_if(m_Movers, [](const Mover& mover) { return !mover.body->GetFixtureList(); });
    for (const Mover& mover : m_Movers)
        mover.body->SetLinearVelocity(ToBox2D(mover.rigidbody->Velocity() * kMetres));

    std::vector<std::vector<Overlap>> stages;
    const int count = CountStages(delta);
    const float step = delta.count() / static_cast<float>(count);
    for (int stage = 0; stage < count; ++stage) {
        for (const Mover& mover : m_Movers) {
            if (!mover.journey || step <= 0)
                continue;
            // Worked out afresh at each stage from where the body really is, since a wall may have
            // held it back or turned it aside. The stride caps a stage at its even part of the
            // journey: 1 metre in 4 stages gives at most 0.25 metres each.
            const Vec2 left = *mover.journey - FromBox2D(mover.body->GetPosition());
            const float stride = glm::length(*mover.journey) / static_cast<float>(count);
            const float share = glm::length(left) > stride ? stride / glm::length(left) : 1;
            mover.body->SetLinearVelocity(ToBox2D(left * share / step));
        }
        m_World->Step(step, kSolverIterations, kSolverIterations);
        stages.push_back(Overlaps());
    }

    for (const Mover& mover : m_Movers) {
        Node& node = mover.rigidbody->GetNode();
        const Vec2 moved = FromBox2D(mover.body->GetPosition()) / kMetres;
        // Tinier shifts are dropped, so that a body at rest does not nudge its node. The shift is
        // added to the node's position and leaves its depth alone.
        if (glm::length(moved) * kMetres > b2_linearSlop / 10)
            node.SetWorldPosition(node.WorldPosition() + Vec3(moved, 0));
        // Keeps what a bounce or a wall did to the velocity for the next frame. After a journey
        // the body's velocity only served to reach the destination, so the rigidbody's own is left
        // as it was.
        if (!mover.journey && mover.rigidbody->IsMoving())
            mover.rigidbody->SetVelocity(FromBox2D(mover.body->GetLinearVelocity()) / kMetres);
    }
    return stages;
}

// The longest way of any mover decides for all of them: 1 metre / 0.32 is 3.125, so 4 stages. With
// nothing moving there is still one, so that overlaps are looked for.
int Simulation::CountStages(Seconds delta) const
{
    float longest = 0;
    for (const Mover& mover : m_Movers) {
        const Vec2 way = mover.journey.value_or(mover.rigidbody->Velocity() * kMetres * delta.count());
        longest = std::max(longest, glm::length(way));
    }
    return static_cast<int>(std::clamp<float>(std::ceil(longest / kStageLength), 1, kMostStages));
}

std::vector<Simulation::Overlap> Simulation::Overlaps()
{
    // Contacts are brought up to date at the start of a step.
    m_World->Step(0, 0, 0);

    std::vector<Overlap> overlaps;
    for (b2Contact* contact = m_World->GetContactList(); contact; contact = contact->GetNext()) {
        b2Fixture& a = *contact->GetFixtureA();
        b2Fixture& b = *contact->GetFixtureB();
        // Box2D also lists contacts whose bounding boxes merely come near each other, hence the
        // test for touching.
        if (contact->IsTouching() && (a.IsSensor() || b.IsSensor()))
            overlaps.emplace_back(std::minmax(a.GetUserData().pointer, b.GetUserData().pointer));
    }
    // Colliders of several pieces can report the same pair more than once. Sorting brings equal
    // pairs together, which unique needs: (1,3), (1,2), (1,3) becomes (1,2), (1,3).
    std::ranges::sort(overlaps);
    overlaps.erase(std::unique(overlaps.begin(), overlaps.end()), overlaps.end());
    return overlaps;
}

} // namespace lk
