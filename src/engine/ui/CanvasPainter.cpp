/*
 * Turns the canvases that show into a draw list, from back to front. PaintCanvases resets the list
 * and runs one Painter for each canvas, which walks the nodes depth first, multiplies tints on the
 * way down and wraps masked children in paired push and pop calls. Neighbouring canvases with the
 * same camera share one pair of filter calls. A nested canvas is skipped in its parent's walk
 * because it has its own turn in the draw order.
 */
#include "engine/ui/CanvasPainter.h"

#include "engine/input/View.h"
#include "engine/render/CameraFilter.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Outline.h"

namespace lk {

namespace {

float g_PixelsPerScreenUnit = 1;

// What the node does to the colour of itself and its descendants.
Color TintOf(const CanvasParts& parts)
{
    // The graphic's own tint is left out, since it must not reach the children.
    Color tint = parts.control ? parts.control->Tint() : kWhite;
    if (parts.group)
        tint.a *= parts.group->Alpha();
    return tint;
}

// Walks one canvas from back to front.
class Painter {
public:
    // Three projected points give the map from world x and y to the screen: the columns of m_Axes
    // are the steps for one world unit along each axis. World z plays no part.
    Painter(DrawList& list, const Canvas& canvas, Ref<Camera> camera)
        : m_List(list)
        , m_Canvas(canvas)
        , m_Origin(View::WorldToScreen(camera, {}))
        , m_Axes(View::WorldToScreen(camera, {1, 0, 0}) - m_Origin, View::WorldToScreen(camera, {0, 1, 0}) - m_Origin)
    {
    }

    void Run()
    {
        // The walk starts at the canvas, so a nested one must first collect the fades and tints of
        // the nodes above it.
        Color tint = kWhite;
        for (Ref<Node> above = m_Canvas.GetNode().Parent(); above; above = above->Parent())
            tint = tint * TintOf(CanvasParts::Of(*above));
        Visit(m_Canvas.GetNode(), tint);
    }

private:
    void Visit(const Node& node, Color tint)
    {
        if (!node.IsActive())
            return;
        const CanvasParts parts = CanvasParts::Of(node);
        tint = tint * TintOf(parts);
        if (tint.a <= 0 || (parts.canvas && parts.canvas != &m_Canvas))
            return;

        // A mask that hides its picture skips only this drawing. Its shape is still drawn as a
        // mask below.
        if (parts.graphic && (!parts.mask || parts.mask->ShowsPicture()))
            DrawGraphic(node, parts, tint * parts.graphic->Tint());

        if (!parts.mask) {
            VisitChildren(node, tint);
        } else if (parts.graphic && parts.mask->UsesPicture()) {
            // The shape goes between BeginMask and EndMask, and the mask stays in force for the
            // children until PopMask. A mask without an enabled graphic has no shape and falls to
            // the rectangle below.
            m_List.BeginMask();
            parts.graphic->Draw(m_List, {.toScreen = ToScreen(node)});
            m_List.EndMask();
            VisitChildren(node, tint);
            m_List.PopMask();
        } else {
            const Rect bounds = node.WorldBounds();
            const Vec2 a = m_Axes * bounds.min + m_Origin;
            const Vec2 b = m_Axes * bounds.max + m_Origin;
            // The corners are sorted again because an axis may be flipped: at -100 screen units to
            // a world unit, 0 to 1 becomes 0 to -100.
            m_List.PushClip(glm::min(a, b), glm::max(a, b));
            VisitChildren(node, tint);
            m_List.PopClip();
        }
    }

    void VisitChildren(const Node& node, Color tint)
    {
        for (const Ref<Node>& child : node.Children())
            Visit(*child, tint);
    }

    void DrawGraphic(const Node& node, const CanvasParts& parts, Color tint)
    {
        // Only this graphic is invisible; the children are still visited with their own tint.
        if (tint.a <= 0)
            return;
        const Paint paint{.material = parts.graphic->GetMaterial().get(),
                          .toScreen = ToScreen(node),
                          .tint = {tint.r, tint.g, tint.b, tint.a}};
        if (parts.outline)
            parts.outline->DrawBehind(*parts.graphic, m_List, paint);
        parts.graphic->Draw(m_List, paint);
    }

    glm::mat3x2 ToScreen(const Node& node) const
    {
        const Mat4& world = node.WorldMatrix();
        // The first two columns are directions, so only the third, the position, gets the origin
        // added.
        return {m_Axes * Vec2(world[0]), m_Axes * Vec2(world[1]), m_Axes * Vec2(world[3]) + m_Origin};
    }

    DrawList& m_List;
    const Canvas& m_Canvas;
    Vec2 m_Origin;
    glm::mat2 m_Axes;
};

} // namespace

void PaintCanvases(DrawList& list, float pixelsPerScreenUnit)
{
    // Set before any drawing, so that a graphic asking during this painting gets the current
    // value.
    g_PixelsPerScreenUnit = pixelsPerScreenUnit;
    list.Reset(Screen::Size());

    Ref<Camera> filtering;
    for (const Ref<Canvas>& canvas : Canvas::InDrawOrder()) {
        const Ref<Camera> camera = canvas->GetCamera();
        // Cameras A, A, B and none give begin A, end, begin B, end. The assignment below also
        // tests for null, as an overlay has no filters.
        if (camera != filtering) {
            if (filtering)
                list.EndFilters();
            if ((filtering = camera))
                list.BeginFilters(CameraFilter::Collect(camera));
        }
        Painter(list, *canvas, camera).Run();
    }
    if (filtering)
        list.EndFilters();
}

float PixelsPerScreenUnit()
{
    return g_PixelsPerScreenUnit;
}

} // namespace lk
