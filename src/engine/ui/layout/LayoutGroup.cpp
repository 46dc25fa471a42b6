/*
 * Measures the children into slots, fits the slots into the room inside the padding, and writes
 * them to the nodes if they differ from what was last applied. Subclasses supply Measure and may
 * replace Fit. Both axes and PreferredSize share m_Slots, which is refilled on each measuring,
 * while the applied slots are kept per axis.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/ui/layout/LayoutElement.h"

namespace lk {

void ReadValue(Padding& padding, const DataReader& data)
{
    std::vector<float> sides;
    ReadValue(sides, data);
    if (sides.size() != 1 && sides.size() != 2 && sides.size() != 4)
        data.Fail("padding is one number, [x, y] or [left, top, right, bottom]");
    // Short lists repeat: [8, 4] gives left 8, top 4, right 8, bottom 4.
    const auto side = [&sides](size_t index) { return sides[index % sides.size()]; };
    padding = {{side(0), side(1)}, {side(2), side(3)}};
}

void LayoutGroup::Describe(Class<LayoutGroup>& c)
{
    c.Field("padding", &LayoutGroup::m_Padding);
    c.Field("spacing", &LayoutGroup::m_Spacing);
    c.Field("align", &LayoutGroup::m_Align);
}

float LayoutGroup::PreferredSize(int axis)
{
    return m_Padding.before[axis] + MeasureChildren(axis) + m_Padding.after[axis];
}

void LayoutGroup::Arrange(int axis, bool forced)
{
    const float length = MeasureChildren(axis);
    Fit(axis, m_Slots, length, Room(axis));
    for (Slot& slot : m_Slots)
        slot.start += m_Padding.before[axis];

    std::vector<Slot>& applied = m_Applied.at(axis);
    // Slots are compared with their children, so a swapped or added child counts as a change, but
    // a child moved by other code does not.
    if (!forced && m_Slots == applied)
        return;
    applied = m_Slots;
    for (const Slot& slot : m_Slots)
        Apply(axis, slot);
}

void LayoutGroup::Fit(int axis, std::span<Slot> slots, float length, float room) const
{
    // Room 300, length 200 and a share of 0.5 shift all by 50. Content that is too long gets a
    // negative shift and sticks out by the same rule.
    for (Slot& slot : slots)
        slot.start += (room - length) * LeadingShare(axis);
}

float LayoutGroup::LeadingShare(int axis) const
{
    const Vec2 shares = ToShares(m_Align);
    // Slots are measured from the top, vertical shares from the bottom.
    return axis == 0 ? shares.x : 1 - shares.y;
}

float LayoutGroup::Room(int axis) const
{
    return (GetNode().Size() - m_Padding.before - m_Padding.after)[axis];
}

void LayoutGroup::OnEnable()
{
    LayoutController::OnEnable();
    // Forgetting what was applied makes the next Arrange place the children again.
    m_Applied = {};
}

float LayoutGroup::MeasureChildren(int axis)
{
    m_Slots.clear();
    for (const Ref<Node>& child : GetNode().Children()) {
        if (!child->IsActive() || child->IsBeingDestroyed())
            continue;
        const Ref<LayoutElement> element = child->GetComponent<LayoutElement>();
        // A disabled LayoutElement cannot take its child out of the layout.
        if (!element || !element->IsEnabled() || !element->IsIgnored())
            m_Slots.push_back({child});
    }
    return m_Slots.empty() ? 0 : Measure(axis, m_Slots);
}

void LayoutGroup::Apply(int axis, const Slot& slot) const
{
    constexpr Vec2 kTopLeft{0, 1};
    Node& child = *slot.child;
    if (child.AnchorMin() != kTopLeft || child.AnchorMax() != kTopLeft) {
        // Read before the anchors move, since they affect the size. With both anchors on one point
        // the size delta is the size itself.
        const Vec2 size = child.Size();
        child.SetAnchors(kTopLeft, kTopLeft);
        child.SetSizeDelta(size);
    }
    SetLength(child, axis, slot.size);

    Vec2 position = child.AnchoredPosition();
    if (axis == 0)
        position.x = slot.start + slot.size * child.Pivot().x;
    else
        position.y = -slot.start - slot.size * (1 - child.Pivot().y);
    child.SetAnchoredPosition(position);
}

} // namespace lk
