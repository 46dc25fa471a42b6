#pragma once

#include "engine/scene/Component.h"

#include <span>

namespace lk {

// A shape on a node, in the node's own units; it moves, turns and scales with it. Under a Rigidbody2D it is part of
// that body, and otherwise a wall. A trigger stops nothing and reports what touches it (see TriggerHandler).
class Collider2D : public Component {
public:
    // A convex piece in world units. One point is a circle, two are an edge, more are a polygon.
    struct Piece {
        std::vector<Vec2> points;
        float radius = 0;
    };

    static void Describe(Class<Collider2D>& c);

    bool IsTrigger() const { return m_IsTrigger; }
    void SetTrigger(bool trigger);

    // Both in world units, and whether or not it is enabled. An edge contains no point.
    Rect Bounds() const;
    bool OverlapPoint(Vec2 world) const;

    virtual std::vector<Piece> Pieces() const = 0;

protected:
    Piece ToWorld(std::span<const Vec2> points) const;

private:
    void OnEnable() override;

    Vec2 m_Offset{0};
    bool m_IsTrigger = false;
};

// Without a size it is the node's rectangle.
class BoxCollider2D : public Collider2D {
public:
    static void Describe(Class<BoxCollider2D>& c);

    std::vector<Piece> Pieces() const override;

private:
    std::optional<Vec2> m_Size;
};

// Without a radius it is the largest circle in the node's rectangle.
class CircleCollider2D : public Collider2D {
public:
    static void Describe(Class<CircleCollider2D>& c);

    std::vector<Piece> Pieces() const override;

private:
    std::optional<float> m_Radius;
};

// A filled outline, which may be concave but must not cross itself.
class PolygonCollider2D : public Collider2D {
public:
    static void Describe(Class<PolygonCollider2D>& c);

    explicit PolygonCollider2D(std::vector<Vec2> points = {});

    std::vector<Piece> Pieces() const override;

private:
    std::vector<Vec2> m_Points;
};

// A thin line through its points; repeat the first to close it.
class EdgeCollider2D : public Collider2D {
public:
    static void Describe(Class<EdgeCollider2D>& c);

    explicit EdgeCollider2D(std::vector<Vec2> points = {});

    std::vector<Piece> Pieces() const override;

private:
    std::vector<Vec2> m_Points;
};

} // namespace lk
