/*
 * Lines children up along m_Axis and aligns each one separately across it. Measure gives sizes and
 * starts by the ChildSize rule of the axis, and Fit then stretches or shifts them to suit the
 * room.
 */
#include "engine/ui/layout/LineLayout.h"

#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/SizeFitter.h"

namespace lk {

namespace {

float KeptSize(const Node& child, int axis)
{
    const Ref<LayoutElement> element = child.GetComponent<LayoutElement>();
    const Ref<SizeFitter> fitter = child.GetComponent<SizeFitter>();
    // Only a component that is enabled and speaks for this axis overrides the child's present
    // size.
    const bool asks = (element && element->IsEnabled() && element->PreferredSize(axis))
                      || (fitter && fitter->IsEnabled() && fitter->Fits(axis));
    return asks ? PreferredSize(child, axis) : child.Size()[axis];
}

} // namespace

void LineLayout::Describe(Class<LineLayout>& c)
{
    c.Field("child_width", &LineLayout::m_ChildWidth);
    c.Field("child_height", &LineLayout::m_ChildHeight);
}

void LineLayout::SetChildSize(ChildSize width, ChildSize height)
{
    m_ChildWidth = width;
    m_ChildHeight = height;
}

float LineLayout::Measure(int axis, std::span<Slot> slots) const
{
    float length = 0;
    float next = 0;
    for (Slot& slot : slots) {
        // The qualified name is needed because the group's own PreferredSize hides the free
        // function.
        slot.size = Rule(axis) == ChildSize::Keep ? KeptSize(*slot.child, axis) : lk::PreferredSize(*slot.child, axis);
        slot.start = axis == m_Axis ? next : 0;
        // Sizes 50 and 70 with spacing 10 start at 0 and 60 and give length 130; the spacing after
        // the last child is not counted.
        next += slot.size + Spacing()[axis];
        length = std::max(length, slot.start + slot.size);
    }
    return length;
}

void LineLayout::Fit(int axis, std::span<Slot> slots, float length, float room) const
{
    const ChildSize rule = Rule(axis);
    if (axis != m_Axis) {
        for (Slot& slot : slots) {
            // Text that is too wide is given the room there is, and wraps.
            if (rule == ChildSize::Stretch || (rule == ChildSize::Preferred && axis == 0 && slot.size > room))
                slot.size = room;
            slot.start = (room - slot.size) * LeadingShare(axis);
        }
    } else if (rule == ChildSize::Stretch) {
        // Room 300, length 240 and three children give 20 each, with shifts of 0, 20 and 40. If
        // the room is too small the share is negative and the children shrink.
        const float share = (room - length) / static_cast<float>(slots.size());
        for (float shift = 0; Slot & slot : slots) {
            slot.start += shift;
            slot.size += share;
            shift += share;
        }
    } else {
        LayoutGroup::Fit(axis, slots, length, room);
    }
}

} // namespace lk
