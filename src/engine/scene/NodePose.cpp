/*
 * Computes where a node's rectangle lies and keeps the result until something changes. Setters go
 * through ChangePose, which marks the node and its descendants stale; nothing is recalculated
 * until a reader asks Resolved, which calls Resolve. Resolve builds on the parent's matrix and
 * size, so a read brings the stale ancestors up to date first. The setters for world values and
 * sizes turn their input into the local fields and store nothing else.
 */
#include "engine/scene/Node.h"

#include <cmath>

namespace lk {

template <class T>
void Node::ChangePose(T& field, const T& value)
{
    // An equal value leaves the cache and its version alone, so meshes built from them remain
    // usable.
    if (field != value) {
        field = value;
        InvalidatePose();
    }
}

// A node is only ever resolved after its parent, so below a stale node everything is stale already.
void Node::InvalidatePose()
{
    if (std::exchange(m_Pose.stale, true))
        return;
    for (const Ref<Node>& child : m_Children)
        child->InvalidatePose();
}

void Node::Resolve() const
{
    Mat4 local = RotationMatrix(m_Angles);
    // Scaling the first three columns applies the scale before the rotation, along the node's own
    // axes.
    for (int axis = 0; axis < 3; ++axis)
        local[axis] *= m_Scale[axis];
    local[3] = Vec4(LocalPosition(), 1);

    m_Pose.world = m_Parent ? m_Parent->WorldMatrix() * local : local;
    // Under a parent 800 wide, anchors at 0.25 and 0.75 span 400, so a delta of 20 gives a width
    // of 420. A root has no span and its delta is its size.
    m_Pose.size = m_SizeDelta + (m_Parent ? m_Parent->Size() * (m_AnchorMax - m_AnchorMin) : Vec2(0));
    m_Pose.stale = false;
    ++m_Pose.version;
}

Vec2 Node::AnchorPoint() const
{
    if (!m_Parent)
        return Vec2(0);
    // Measured from the parent's pivot, the origin of the parent's space: with a width of 800,
    // both anchors at 0.25 and the parent's pivot at 0.5, x is 800 * (0.25 - 0.5) = -200.
    return m_Parent->Size() * (m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot - m_Parent->m_Pivot);
}

void Node::SetAnchoredPosition(Vec2 position)
{
    ChangePose(m_AnchoredPosition, position);
}

void Node::SetAnchors(Vec2 min, Vec2 max)
{
    ChangePose(m_AnchorMin, min);
    ChangePose(m_AnchorMax, max);
}

void Node::SetPivot(Vec2 pivot)
{
    ChangePose(m_Pivot, pivot);
}

void Node::SetSizeDelta(Vec2 delta)
{
    ChangePose(m_SizeDelta, delta);
}

void Node::SetSize(Vec2 size)
{
    SetSizeDelta(size - (m_Parent ? m_Parent->Size() * (m_AnchorMax - m_AnchorMin) : Vec2(0)));
}

Rect Node::LocalRect() const
{
    // A width of 100 with the pivot at 0.25 runs from -25 to 75.
    return {-Size() * m_Pivot, Size() * (1.0f - m_Pivot)};
}

Rect Node::WorldBounds() const
{
    const Rect rect = LocalRect();
    Rect bounds{LocalToWorld(rect.min), LocalToWorld(rect.min)};
    // All four corners count, since after a rotation any of them can be the outermost.
    for (const Vec2 corner : {rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
        const Vec2 point = LocalToWorld(corner);
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

Vec3 Node::LocalPosition() const
{
    return {AnchorPoint() + m_AnchoredPosition, m_Depth};
}

void Node::SetLocalPosition(Vec3 position)
{
    // Takes off what LocalPosition adds, so the two agree for the current anchors and parent size.
    SetAnchoredPosition(Vec2(position) - AnchorPoint());
    ChangePose(m_Depth, position.z);
}

void Node::SetLocalAngles(Vec3 angles)
{
    ChangePose(m_Angles, Vec3(WrapDegrees(angles.x), WrapDegrees(angles.y), WrapDegrees(angles.z)));
}

void Node::SetLocalScale(Vec3 scale)
{
    ChangePose(m_Scale, scale);
}

void Node::SetWorldPosition(Vec3 position)
{
    // A root takes z as its depth; a child keeps its own depth and ignores z. Under a parent that
    // is flat or seen edge on, the position stays as it was.
    if (!m_Parent)
        SetLocalPosition(position);
    else if (const std::optional<Vec2> local = m_Parent->WorldToLocal(position))
        SetLocalPosition({*local, m_Depth});
}

Vec3 Node::WorldAngles() const
{
    const Vec3 angles = m_Parent ? CombineAngles(m_Parent->WorldAngles(), m_Angles) : m_Angles;
    return {WrapDegrees(angles.x), WrapDegrees(angles.y), WrapDegrees(angles.z)};
}

void Node::SetWorldAngles(Vec3 angles)
{
    SetLocalAngles(m_Parent ? RelativeAngles(m_Parent->WorldAngles(), angles) : angles);
}

Vec3 Node::WorldScale() const
{
    return m_Parent ? m_Parent->WorldScale() * m_Scale : m_Scale;
}

Vec3 Node::LocalToWorld(Vec2 local) const
{
    return WorldMatrix() * Vec4(local, 0, 1);
}

std::optional<Vec2> Node::WorldToLocal(Vec2 world) const
{
    constexpr float kFlat = 1e-12f;
    const glm::mat2 seen(WorldMatrix());
    // The determinant is the signed area that a unit square covers on the screen. Near 0 the
    // matrix has no usable inverse; a scale of 0.001 both ways gives 0.000001 and still passes.
    if (std::abs(glm::determinant(seen)) < kFlat)
        return std::nullopt;
    return glm::inverse(seen) * (world - Vec2(WorldPosition()));
}

} // namespace lk
