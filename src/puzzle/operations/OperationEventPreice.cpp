/*
 * Passes a click, press, release or drag start to the first object hit below this layer, by
 * casting again at the event's position.
 */
#include "puzzle/operations/OperationEventPreice.h"

#include "core/Log.h"
#include "engine/input/Pointer.h"

namespace lk {

template <class Handler>
void OperationEventPreice::PassEvent(const PointerEvent& event, void (Handler::*method)(const PointerEvent&)) const
{
    // Only ever downwards, or two such layers would hand the event back and forth.
    const std::vector<PointerHit> hits = Pointer::RaycastAll(event.position);
    const auto isThisLayer = [this](const PointerHit& hit) { return hit.node->IsUnder(&GetNode()); };
    // First finds this layer among the hits, then skips all that belongs to it: from lid, child,
    // layer, box, floor it picks box. If the layer is not among the hits, the search ends at once
    // and nothing is sent.
    const auto below = std::find_if_not(std::ranges::find_if(hits, isThisLayer), hits.end(), isThisLayer);
    if (below == hits.end())
        return;

    Log::i(fmt::format("obj:{}function:{}", below->node->Name(), TypeName<Handler>()));
    Pointer::Send(below->node, method, event);
}

void OperationEventPreice::OnPointerClick(const PointerEvent& event)
{
    PassEvent(event, &PointerClickHandler::OnPointerClick);
}

void OperationEventPreice::OnPointerDown(const PointerEvent& event)
{
    PassEvent(event, &PointerDownHandler::OnPointerDown);
}

void OperationEventPreice::OnPointerUp(const PointerEvent& event)
{
    PassEvent(event, &PointerUpHandler::OnPointerUp);
}

void OperationEventPreice::OnBeginDrag(const PointerEvent& event)
{
    // Of a drag, only the beginning is handed on here.
    PassEvent(event, &DragHandler::OnBeginDrag);
}

} // namespace lk
