/*
 * Works out which nodes react to touch and where to touch them. The functions that take a point
 * ask Pointer::HitAt and look for a handler from the node it returns. FindSpot goes the other way:
 * it samples the screen box of each suitable graphic and returns the first point whose hit leads
 * back to the node. All looks only at handlers and controls, without a hit test.
 */
#include "engine/ui/PointerTargets.h"

#include "engine/input/Pointer.h"
#include "engine/input/View.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/graphics/Graphic.h"

#include <algorithm>

namespace lk::PointerTargets {

using Pointer::FindHandler;
using Pointer::Handles;

namespace {

// Rings 0 to 3 make a grid of 7 by 7, so at most 49 points are tried for a graphic.
constexpr int kSamplesFromMiddle = 3;

bool HasHandlers(const Node& node)
{
    return Handles<PointerClickHandler>(node) || Handles<PointerDownHandler>(node) || Handles<DragHandler>(node);
}

bool Reaches(const Ref<Node>& hit, const Ref<Node>& node)
{
    if (!hit || !hit->IsUnder(node))
        return false;
    // A hit on a descendant counts only if the handler search from there ends at this node, not at
    // another one in between. The first kind the node handles decides, in the order click, drag,
    // press. Without handlers, any hit at or below it will do.
    if (Handles<PointerClickHandler>(*node))
        return FindHandler<PointerClickHandler>(hit) == node;
    if (Handles<DragHandler>(*node))
        return FindHandler<DragHandler>(hit) == node;
    return !Handles<PointerDownHandler>(*node) || FindHandler<PointerDownHandler>(hit) == node;
}

// A grid over the part of the box that is on the screen, from the middle outwards.
std::vector<Vec2> SamplePoints(const Rect& box)
{
    const Rect shown{glm::max(box.min, Vec2(0)), glm::min(box.max, Screen::Size())};
    std::vector<Vec2> points;
    // A box wholly off the screen comes out of the clipping with a size of zero or less.
    if (shown.Size().x <= 0 || shown.Size().y <= 0)
        return points;

    // The extra half step keeps the outer ring inside the edge: a width of 650 gives steps of 100,
    // so samples reach 300 from the middle of a box that ends at 325.
    const Vec2 step = shown.Size() / (2.f * kSamplesFromMiddle + 0.5f);
    for (int ring = 0; ring <= kSamplesFromMiddle; ++ring) {
        for (int y = -ring; y <= ring; ++y) {
            for (int x = -ring; x <= ring; ++x) {
                // Keeps just the border of each square, so no point is repeated and the rings add
                // 1, 8, 16 and 24 points.
                if (std::max(std::abs(x), std::abs(y)) == ring)
                    points.push_back(shown.Centre() + step * Vec2(x, y));
            }
        }
    }
    return points;
}

} // namespace

Ref<Node> TapTargetAt(Vec2 screen)
{
    const Ref<Node> hit = Pointer::HitAt(screen);
    const Ref<Node> clicked = FindHandler<PointerClickHandler>(hit);
    return clicked ? clicked : FindHandler<PointerDownHandler>(hit);
}

Ref<Node> DragTargetAt(Vec2 screen)
{
    return FindHandler<DragHandler>(Pointer::HitAt(screen));
}

std::vector<Ref<Node>> All()
{
    std::vector<Ref<Node>> nodes;
    for (const Ref<Node>& root : Scene::Roots()) {
        for (const Ref<Node>& node : root->Subtree()) {
            const Control* control = CanvasParts::Of(*node).control;
            if (HasHandlers(*node) && (!control || control->IsInteractable()))
                nodes.push_back(node);
        }
    }
    return nodes;
}

std::optional<Vec2> FindSpot(Ref<Node> node)
{
    for (const Ref<Graphic>& graphic : node->GetComponentsInChildren<Graphic>()) {
        // Starting from the graphic itself, Reaches rules out those whose touches go to another
        // handler, before any point is sampled.
        if (!graphic->IsActiveAndEnabled() || !graphic->IsRaycastTarget() || !Reaches(graphic, node))
            continue;
        for (const Vec2 point : SamplePoints(ScreenBounds(graphic))) {
            // The real hit test at the point notices whatever covers the graphic there.
            if (Reaches(Pointer::HitAt(point), node))
                return point;
        }
    }
    return std::nullopt;
}

Rect ScreenBounds(Ref<Node> node)
{
    const Ref<Canvas> canvas = Canvas::Of(node);
    const Ref<Camera> camera = canvas ? canvas->GetCamera() : nullptr;
    const Rect world = node->WorldBounds();
    // The bounds are flat, so the corners are projected at z 0. A node outside any canvas is
    // projected without a camera.
    return {View::WorldToScreen(camera, {world.min, 0}), View::WorldToScreen(camera, {world.max, 0})};
}

} // namespace lk::PointerTargets
