#include "engine/input/Pointer.h"

#include "engine/input/View.h"
#include "engine/scene/Camera.h"

#include <algorithm>

namespace lk {

Vec2 PointerEvent::LocalPoint(Ref<Node> node) const
{
    return View::ScreenToLocal(camera, node, position).value_or(Vec2{});
}

namespace Pointer {

namespace {

// A finger that moves asks every frame, so the lists are kept for the next time. Raycasting calls no handler, so
// nothing asks again while they are in use.
void Raycast(Vec2 screen, std::vector<PointerHit>& hits)
{
    static std::vector<std::pair<int, Ref<Raycaster>>> layers;
    layers.clear();
    for (const Ref<Raycaster>& raycaster : Raycaster::All())
        layers.emplace_back(raycaster->Layer(), raycaster);
    std::sort(layers.begin(), layers.end(), [](const auto& a, const auto& b) { return a.first > b.first; });

    hits.clear();
    for (const auto& [layer, raycaster] : layers)
        raycaster->Raycast(screen, hits);
}

} // namespace

std::vector<PointerHit> RaycastAll(Vec2 screen)
{
    std::vector<PointerHit> hits;
    Raycast(screen, hits);
    return hits;
}

Ref<Node> HitAt(Vec2 screen)
{
    static std::vector<PointerHit> hits;
    Raycast(screen, hits);
    return hits.empty() ? nullptr : hits.front().node;
}

void Click(Ref<Node> node, const PointerEvent& event)
{
    Send(node, &PointerClickHandler::OnPointerClick, event);
}

} // namespace Pointer

} // namespace lk
