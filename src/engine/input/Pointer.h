#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/input/Raycaster.h"

#include <array>
#include <vector>

// Finds what is under the pointer and tells the handlers there. Positions are in screen units, y up.
namespace lk::Pointer {

// How far a press has to move to become a drag.
inline constexpr float kDragThreshold = 8;

// What all the raycasters report, topmost first.
std::vector<PointerHit> RaycastAll(Vec2 screen);
// The topmost of those, or none.
Ref<Node> HitAt(Vec2 screen);

// Whether the node itself has an enabled handler of that kind.
template <class Handler>
bool Handles(const Node& node)
{
    for (const auto& component : node.Components()) {
        if (component->IsAlive() && component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get()))
            return true;
    }
    return false;
}

// The node or its nearest ancestor that has one.
template <class Handler>
Ref<Node> FindHandler(Ref<Node> node)
{
    while (node && !Handles<Handler>(*node))
        node = node->Parent();
    return node;
}

// Calls the handlers of this very node, if there is one: `Send(node, &PointerDownHandler::OnPointerDown, event)`.
template <class Handler>
void Send(Ref<Node> node, void (Handler::*method)(const PointerEvent&), const PointerEvent& event)
{
    if (!node)
        return;
    // Listed before any is called, as a handler may add or remove components; on the stack, as a moving finger sends
    // every frame.
    constexpr std::size_t kOnTheStack = 8;
    std::array<Ref<Component>, kOnTheStack> few;
    std::vector<Ref<Component>> more;
    std::size_t count = 0;
    for (const auto& component : node->Components()) {
        if (!dynamic_cast<Handler*>(component.get()))
            continue;
        if (count < kOnTheStack)
            few[count] = component.get();
        else
            more.emplace_back(component.get());
        ++count;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const Ref<Component>& component = i < kOnTheStack ? few[i] : more[i - kOnTheStack];
        const Ref<Handler> handler = component.As<Handler>();
        if (handler && component->IsActiveAndEnabled())
            Guarded([&] { ((*handler).*method)(event); });
    }
}

// A click on this very node that no finger made.
void Click(Ref<Node> node, const PointerEvent& event = {});

} // namespace lk::Pointer
