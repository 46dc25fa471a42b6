/*
 * Drags, wheel notches, flings and calls that set a position all move the content through
 * MoveContent, which clamps it to the rectangle from Travel. LateUpdate measures the speed while a
 * drag lasts and lets it decay afterwards, so the end of a drag only has to clear the flag. It
 * reports movement by comparing the position with that of the frame before, so several moves in a
 * frame give one event at most.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/ui/layout/Layout.h"

namespace lk {

namespace {

constexpr float kUnitsPerNotch = 70;
// The share of a fling's speed that is left after a second.
constexpr float kFlingRemainder = 0.1f;
// Decay alone would never bring a fling to zero, so a slower one is stopped.
constexpr float kRestingSpeed = 5;
// How quickly, per second, the measured speed follows the finger's.
constexpr float kSpeedResponse = 20;
// Smaller moves are rounding, not scrolling.
constexpr float kLeastMove = 0.001f;

} // namespace

void ScrollView::Describe(Class<ScrollView>& c)
{
    c.Field("content", &ScrollView::m_Content);
    c.Field("horizontal", &ScrollView::m_Horizontal);
    c.Field("vertical", &ScrollView::m_Vertical);
    c.Field("inertia", &ScrollView::m_Inertia);
    c.Field("on_change", &ScrollView::onValueChanged);
    c.Method("SetHorizontalPosition", &ScrollView::SetHorizontalPosition);
    c.Method("SetVerticalPosition", &ScrollView::SetVerticalPosition);
}

Vec2 ScrollView::NormalizedPosition() const
{
    const Rect travel = Travel();
    Vec2 position{};
    for (int axis = 0; axis < 2; ++axis) {
        // The position falls as the view advances. Content 300 wide in a view of 100 has a travel
        // of 200, and 50 below the maximum reads as 0.25.
        if (travel.Size()[axis] > kLeastMove)
            position[axis] = (travel.max - ContentPosition())[axis] / travel.Size()[axis];
    }
    return glm::clamp(position, 0.f, 1.f);
}

void ScrollView::SetNormalizedPosition(Vec2 position)
{
    ScrollTo(0, position.x);
    ScrollTo(1, position.y);
}

void ScrollView::OnBeginDrag(const PointerEvent& event)
{
    m_Dragging = true;
    m_LastGrip = event.LocalPoint(m_Content->Parent());
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    const Vec2 grip = event.LocalPoint(m_Content->Parent());
    // The grip is measured in the parent's space, which stays put while the content moves.
    MoveContent(ContentPosition() + (grip - std::exchange(m_LastGrip, grip)) * FreeAxes());
}

void ScrollView::OnWheel(const PointerEvent& event)
{
    // With only one way to go, either wheel goes that way.
    const Vec2 notches = m_Vertical ? event.wheel : Vec2(event.wheel.x - event.wheel.y, 0);
    StopMovement();
    MoveContent(ContentPosition() - notches * kUnitsPerNotch * FreeAxes());
}

void ScrollView::LateUpdate()
{
    if (!m_Content)
        return;

    const float seconds = Clock::RealDelta().count();
    if (m_Dragging) {
        // Clamps again, in case the content or the view has changed size under a resting finger.
        MoveContent(ContentPosition());
        if (m_Inertia && m_LastPosition && seconds > 0) {
            const Vec2 speed = (ContentPosition() - *m_LastPosition) / seconds;
            // At 60 frames a second this takes a third of the new speed; the cap stops overshoot
            // in frames longer than 0.05 seconds.
            m_Velocity = glm::mix(m_Velocity, speed, std::min(1.f, kSpeedResponse * seconds));
        }
    } else {
        // The power makes the decay independent of the frame rate: two half-second frames leave
        // 0.1 of the speed, as one full second does.
        m_Velocity *= FreeAxes() * std::pow(kFlingRemainder, seconds);
        if (glm::length(m_Velocity) < kRestingSpeed)
            StopMovement();
        MoveContent(ContentPosition() + m_Velocity * seconds);
    }

    // Without an earlier position there is nothing to compare, so no event fires. A fling that no
    // longer moves the content, as at an edge, is stopped below.
    const std::optional<Vec2> before = std::exchange(m_LastPosition, ContentPosition());
    if (before && before != m_LastPosition)
        onValueChanged(NormalizedPosition());
    else if (!m_Dragging)
        StopMovement();
}

void ScrollView::OnDisable()
{
    m_Dragging = false;
    StopMovement();
}

Vec2 ScrollView::FreeAxes() const
{
    return {m_Horizontal, m_Vertical};
}

// The positions that the content may take.
Rect ScrollView::Travel() const
{
    const Rect view = m_Content->Parent()->LocalRect();
    const Vec2 pivot = m_Content->Pivot();
    // Taking at least the view's size leaves small content no travel. For a view from 0 to 100,
    // content of 300 and a pivot of 0, positions run from -200 to 0.
    const Vec2 size = glm::max(m_Content->Size() * glm::abs(Vec2(m_Content->LocalScale())), view.Size());
    const Vec2 highest = view.min + size * pivot;
    return {highest - (size - view.Size()), highest};
}

Vec2 ScrollView::ContentPosition() const
{
    return m_Content->LocalPosition();
}

void ScrollView::MoveContent(Vec2 position)
{
    const Rect travel = Travel();
    // The limits are local positions but the node is set by its anchored one, so only the
    // difference is carried over.
    const Vec2 move = glm::clamp(position, travel.min, travel.max) - ContentPosition();
    if (glm::length(move) > kLeastMove)
        m_Content->SetAnchoredPosition(m_Content->AnchoredPosition() + move);
}

void ScrollView::ScrollTo(int axis, float position)
{
    // What was added to the content in this frame counts.
    RebuildLayout(m_Content);

    // Must follow the rebuild, which can change the content's size.
    const Rect travel = Travel();
    Vec2 target = ContentPosition();
    target[axis] = std::lerp(travel.max[axis], travel.min[axis], position);
    m_Velocity[axis] = 0;
    MoveContent(target);
}

} // namespace lk
