/*
 * Turns one finger's path into calls on the scene's handlers. Press casts into the scene and
 * settles which nodes will hear of the press, the click and the drag; Hold and Release then work
 * on those nodes and on the shared m_Event, so a Press must come first. Wheel stands apart and
 * builds an event of its own.
 */
#include "engine/input/PointerDispatcher.h"

#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Camera.h"

#include <algorithm>

namespace lk {

using Pointer::FindHandler;
using Pointer::Send;

namespace {

PointerEvent EventAt(Vec2 position)
{
    const std::vector<PointerHit> hits = Pointer::RaycastAll(position);
    const PointerHit top = hits.empty() ? PointerHit{} : hits.front();
    return {.position = position, .pressPosition = position, .hit = top.node, .camera = top.camera};
}

} // namespace

void PointerDispatcher::Press(Vec2 position)
{
    m_Event = EventAt(position);
    const Ref<Node> hit = m_Event.hit;
    if (const Ref<Component> focus = Keyboard::Focus(); focus && !(hit && hit->IsUnder(focus)))
        Keyboard::SetFocus(nullptr);

    m_Pressed = FindHandler<PointerDownHandler>(hit);
    // A node that only listens for the release still counts as pressed; sending it the down event
    // below does nothing.
    if (!m_Pressed)
        m_Pressed = FindHandler<PointerUpHandler>(hit);
    m_Clicked = FindHandler<PointerClickHandler>(hit);
    m_Dragged = FindHandler<DragHandler>(hit);

    CrossTo(hit);
    Send(m_Pressed, &PointerDownHandler::OnPointerDown, m_Event);
}

void PointerDispatcher::Hold(Vec2 position)
{
    // Until a drag begins the delta adds up from the press, so slow motion counts too: 3 units and
    // then 5 more the same way reach the threshold of 8. After that it is the step since the last
    // call.
    const Vec2 before = m_Event.dragging ? m_Event.position : m_Event.pressPosition;
    m_Event.position = position;
    m_Event.delta = position - before;
    m_Event.hit = Pointer::HitAt(position);
    CrossTo(m_Event.hit);

    if (m_Dragged && !m_Event.dragging && glm::length(m_Event.delta) >= Pointer::kDragThreshold)
        BeginDrag();
    if (m_Event.dragging && position != before)
        Send(m_Dragged, &DragHandler::OnDrag, m_Event);
}

void PointerDispatcher::BeginDrag()
{
    m_Event.dragging = true;

    // The drag starts where the press was, so a piece stays under the same spot of the finger however fast it moved.
    PointerEvent start = m_Event;
    start.position = m_Event.pressPosition;
    Send(m_Dragged, &DragHandler::OnBeginDrag, start);

    // Exchanged for null so that Release doesn't send the up event again. A node that is both
    // pressed and dragged keeps its press until then.
    if (m_Pressed != m_Dragged)
        Send(std::exchange(m_Pressed, nullptr), &PointerUpHandler::OnPointerUp, m_Event);
}

void PointerDispatcher::Release(Vec2 position)
{
    const Vec2 lastMove = m_Event.delta;
    // May still start the drag. Releasing where the finger last was makes the delta zero, so the
    // previous one is put back and OnEndDrag sees the last motion.
    Hold(position);
    if (m_Event.delta == Vec2(0))
        m_Event.delta = lastMove;

    Send(m_Pressed, &PointerUpHandler::OnPointerUp, m_Event);
    if (m_Event.dragging)
        Send(m_Dragged, &DragHandler::OnEndDrag, m_Event);
    else if (FindHandler<PointerClickHandler>(m_Event.hit) == m_Clicked)
        Pointer::Click(m_Clicked, m_Event);
    CrossTo(nullptr);
}

void PointerDispatcher::Wheel(Vec2 position, Vec2 notches)
{
    PointerEvent event = EventAt(position);
    event.wheel = notches;
    Send(FindHandler<WheelHandler>(event.hit), &WheelHandler::OnWheel, event);
}

void PointerDispatcher::CrossTo(Ref<Node> node)
{
    m_Inside.clear();
    for (; (node = FindHandler<PointerCrossHandler>(node)); node = node->Parent())
        m_Inside.push_back(node);
    // Most frames of a moving finger cross nothing.
    if (m_Inside == m_Entered)
        return;

    // Local copies, with m_Entered already updated, so a handler that leads back here can't upset
    // the walk. Going from child A to child B of P, with handlers on all three, A gets the exit,
    // then B the enter, and P hears nothing.
    const std::vector<Ref<Node>> inside = m_Inside;
    const std::vector<Ref<Node>> before = std::exchange(m_Entered, inside);
    const auto sendToThoseNotIn = [this](const auto& nodes, const auto& others, auto method) {
        for (const Ref<Node>& each : nodes) {
            if (std::find(others.begin(), others.end(), each) == others.end())
                Send(each, method, m_Event);
        }
    };
    sendToThoseNotIn(before, inside, &PointerCrossHandler::OnPointerExit);
    sendToThoseNotIn(inside, before, &PointerCrossHandler::OnPointerEnter);
}

} // namespace lk
