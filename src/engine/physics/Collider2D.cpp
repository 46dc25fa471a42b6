/*
 * Works out collider shapes in world units. Each kind builds its Pieces afresh from its node and
 * fields, with ToWorld placing the points, and Bounds and OverlapPoint are computed from those
 * pieces, so they follow the node without a cache. Enabling a collider registers it with Physics.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Polygon.h"

namespace lk {

void Collider2D::Describe(Class<Collider2D>& c)
{
    c.Field("m_Offset", &Collider2D::m_Offset);
    c.Field("m_IsTrigger", &Collider2D::m_IsTrigger);
}

void Collider2D::OnEnable()
{
    Physics::Add(this);
}

void Collider2D::SetTrigger(bool trigger)
{
    m_IsTrigger = trigger;
    // This changes no pose, so Physics would not notice it by comparing poses.
    Physics::NoteChange();
}

Rect Collider2D::Bounds() const
{
    std::optional<Rect> bounds;
    for (const Piece& piece : Pieces()) {
        for (const Vec2 point : piece.points) {
            const Rect around{point - piece.radius, point + piece.radius};
            bounds = bounds ? Rect{glm::min(bounds->min, around.min), glm::max(bounds->max, around.max)} : around;
        }
    }
    // With no pieces, as for a polygon without points, this is an empty rectangle at the node.
    return bounds.value_or(Rect::Around(GetNode().WorldPosition(), {}));
}

bool Collider2D::OverlapPoint(Vec2 world) const
{
    // An edge has two points and so no area, which makes ConvexContains answer false.
    return std::ranges::any_of(Pieces(), [world](const Piece& piece) {
        return piece.points.size() == 1 ? glm::distance(piece.points.front(), world) <= piece.radius
                                        : ConvexContains(piece.points, world);
    });
}

Collider2D::Piece Collider2D::ToWorld(std::span<const Vec2> points) const
{
    Piece piece;
    // The offset is added in the node's units, so it turns and scales with the node.
    for (const Vec2 point : points)
        piece.points.emplace_back(GetNode().LocalToWorld(point + m_Offset));
    return piece;
}

void BoxCollider2D::Describe(Class<BoxCollider2D>& c)
{
    c.Field("m_Size", &BoxCollider2D::m_Size);
}

std::vector<Collider2D::Piece> BoxCollider2D::Pieces() const
{
    const Rect box = m_Size ? Rect::Around(GetNode().LocalRect().Centre(), *m_Size) : GetNode().LocalRect();
    // All four corners go through ToWorld, since the box of a turned node no longer lines up with
    // the axes.
    return {ToWorld(std::array{box.min, Vec2(box.max.x, box.min.y), box.max, Vec2(box.min.x, box.max.y)})};
}

void CircleCollider2D::Describe(Class<CircleCollider2D>& c)
{
    c.Field("m_Radius", &CircleCollider2D::m_Radius);
}

std::vector<Collider2D::Piece> CircleCollider2D::Pieces() const
{
    const Rect rect = GetNode().LocalRect();
    const Vec2 scale = glm::abs(GetNode().WorldScale());
    Piece circle = ToWorld(std::array{rect.Centre()});
    // The circle stays round under uneven scale by taking the larger axis: without a radius, a 40
    // by 20 rectangle scaled by (1, -3) gives 10 * 3 = 30.
    circle.radius = m_Radius.value_or(std::min(rect.Size().x, rect.Size().y) / 2) * std::max(scale.x, scale.y);
    return {circle};
}

void PolygonCollider2D::Describe(Class<PolygonCollider2D>& c)
{
    c.Field("m_Points", &PolygonCollider2D::m_Points);
}

PolygonCollider2D::PolygonCollider2D(std::vector<Vec2> points)
    : m_Points(std::move(points))
{
}

std::vector<Collider2D::Piece> PolygonCollider2D::Pieces() const
{
    std::vector<Piece> pieces;
    // A piece must be convex, so the outline is cut into triangles.
    for (const Triangle& triangle : Triangulate(m_Points))
        pieces.push_back(ToWorld(triangle));
    return pieces;
}

void EdgeCollider2D::Describe(Class<EdgeCollider2D>& c)
{
    c.Field("m_Points", &EdgeCollider2D::m_Points);
}

EdgeCollider2D::EdgeCollider2D(std::vector<Vec2> points)
    : m_Points(std::move(points))
{
}

std::vector<Collider2D::Piece> EdgeCollider2D::Pieces() const
{
    std::vector<Piece> pieces;
    // Written as i + 1 < size because size - 1 would wrap round for an empty list.
    for (std::size_t i = 0; i + 1 < m_Points.size(); ++i)
        pieces.push_back(ToWorld(std::span(m_Points).subspan(i, 2)));
    return pieces;
}

} // namespace lk
