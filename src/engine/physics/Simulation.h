#pragma once

#include "engine/base/Clock.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

#include <memory>
#include <span>
#include <vector>

class b2Body;
class b2World;

namespace lk {

class Collider2D;
class Rigidbody2D;

// A collider and the body that it belongs to, if any.
struct Participant {
    Ref<Collider2D> collider;
    Ref<Rigidbody2D> body;
};

// One frame of physics. The Box2D world is built from the nodes as they stand and thrown away afterwards: a puzzle has
// few shapes, and so nothing can fall out of step with the tweens that move, turn and scale them.
class Simulation {
public:
    // Two indices into the participants, the lower first.
    using Overlap = std::pair<std::size_t, std::size_t>;

    explicit Simulation(std::span<const Participant> participants);
    ~Simulation();

    // Moves the bodies and their nodes. Returns the trigger overlaps, sorted, at each stage of the way.
    std::vector<std::vector<Overlap>> Run(Seconds delta);

private:
    struct Mover {
        Ref<Rigidbody2D> rigidbody;
        b2Body* body;
        // From where it stands to where MovePosition sends it, in metres.
        std::optional<Vec2> journey;
    };

    b2Body* BodyFor(Ref<Rigidbody2D> rigidbody);
    int CountStages(Seconds delta) const;
    std::vector<Overlap> Overlaps();

    std::unique_ptr<b2World> m_World;
    b2Body* m_Walls;
    std::vector<Mover> m_Movers;
};

} // namespace lk
