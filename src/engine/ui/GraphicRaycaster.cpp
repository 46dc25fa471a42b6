/*
 * Finds the graphics of one canvas under a screen point, topmost first. Raycast turns away points
 * that cannot hit, then HitSearch walks the nodes in the reverse of painting order and fills
 * m_Found, from which the hits are appended to the caller's list. Layer is the canvas's place in
 * the draw order, or -1 if it does not show, which also stops Raycast.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/input/View.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/graphics/Graphic.h"

#include <algorithm>

namespace lk {

namespace {

// Walks one canvas from front to back for the graphics under a point.
struct HitSearch {
    const Canvas* canvas;
    Ref<Camera> camera;
    Vec2 screen;
    std::size_t limit;
    std::vector<Ref<Node>>& found;

    void Visit(const Ref<Node>& node)
    {
        if (!node->IsActive() || found.size() >= limit)
            return;
        const CanvasParts parts = CanvasParts::Of(*node);
        if ((parts.canvas && parts.canvas != canvas) || (parts.group && !parts.group->BlocksRaycasts()))
            return;
        // Outside the mask's rectangle neither the node nor anything below it can be hit.
        if (parts.mask && !PointInside(node))
            return;

        // Later siblings are painted over earlier ones, and children over their parent, so the
        // last child goes first and the node's own graphic comes after them all.
        std::for_each(node->Children().rbegin(), node->Children().rend(), [this](const auto& child) { Visit(child); });

        // Checked again, as the children may have used up the limit.
        if (found.size() < limit && parts.graphic && parts.graphic->IsRaycastTarget()) {
            if (const auto local = PointInside(node); local && parts.graphic->HitTest(*local))
                found.push_back(node);
        }
    }

    std::optional<Vec2> PointInside(const Ref<Node>& node) const
    {
        const std::optional<Vec2> local = View::ScreenToLocal(camera, node, screen);
        return local && node->LocalRect().Contains(*local) ? local : std::nullopt;
    }
};

bool GroupAboveLetsThrough(const Node& node)
{
    // The search starts at the canvas and never sees the groups above it, so a nested canvas needs
    // this check.
    for (Ref<Node> above = node.Parent(); above; above = above->Parent()) {
        if (const CanvasGroup* group = CanvasParts::Of(*above).group; group && !group->BlocksRaycasts())
            return true;
    }
    return false;
}

bool IsReversed(const Node& node)
{
    // This product is the z part of the node's forward direction. A half turn about y gives -1, so
    // the back shows; half turns about both x and y give 1, the front again. Roll does not matter.
    const Vec3 angles = glm::radians(node.WorldAngles());
    return std::cos(angles.x) * std::cos(angles.y) <= 0;
}

} // namespace

void GraphicRaycaster::Describe(Class<GraphicRaycaster>& c)
{
    c.Field("ignore_reversed", &GraphicRaycaster::m_IgnoresReversed);
}

void GraphicRaycaster::Raycast(Vec2 screen, std::vector<PointerHit>& hits)
{
    if (Layer() < 0 || !Rect{{0, 0}, Screen::Size()}.Contains(screen) || GroupAboveLetsThrough(GetNode()))
        return;

    const Ref<Canvas> canvas = GetComponent<Canvas>();
    m_Found.clear();
    HitSearch search{canvas.Get(), EventCamera(), screen, MaxHits(), m_Found};
    search.Visit(canvas);
    // The limit was applied before this filter: with a limit of 1, a reversed graphic on top
    // leaves no hit at all.
    for (const Ref<Node>& node : search.found) {
        if (!m_IgnoresReversed || !IsReversed(*node))
            hits.push_back({node, search.camera});
    }
}

Ref<Camera> GraphicRaycaster::EventCamera() const
{
    return GetComponent<Canvas>()->GetCamera();
}

int GraphicRaycaster::Layer() const
{
    const std::vector<Ref<Canvas>>& canvases = Canvas::InDrawOrder();
    const auto own = std::find(canvases.begin(), canvases.end(), GetComponent<Canvas>());
    return own == canvases.end() ? -1 : static_cast<int>(own - canvases.begin());
}

} // namespace lk
