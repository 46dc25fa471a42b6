#pragma once

#include "engine/scene/Component.h"

namespace lk {

// Makes the colliders on and under its node one body, which walls stop and triggers notice. There is no gravity and no
// friction, and contacts never turn it. Moving the node itself moves the body there, through any wall.
class Rigidbody2D : public Component {
public:
    static void Describe(Class<Rigidbody2D>& c);

    // In world units a second.
    Vec2 Velocity() const { return m_Velocity; }
    void SetVelocity(Vec2 velocity) { m_Velocity = velocity; }

    // In the next physics step it travels to the world point, sliding along any wall in its way.
    void MovePosition(Vec2 world) { m_Destination = world; }
    bool IsMoving() const { return m_Destination || m_Velocity != Vec2(0); }

    // The share of its speed that it keeps in a bounce.
    float Bounciness() const { return m_Bounciness; }
    void SetBounciness(float bounciness) { m_Bounciness = bounciness; }

private:
    friend class Simulation;

    void OnEnable() override;
    void OnDisable() override { m_Destination.reset(); }

    Vec2 m_Velocity{0};
    float m_Bounciness = 0;
    std::optional<Vec2> m_Destination;
};

} // namespace lk
