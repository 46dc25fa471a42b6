/*
 * Keeps the list of enabled canvases, puts it in drawing order and fits root canvases to the
 * screen. Enabling a canvas enters it in the list and fits it at once, and LateUpdate fits it
 * again. Camera and order come from the nearest canvas upwards that has its own, whereas the scale
 * comes from the outermost one. InDrawOrder filters and sorts afresh on each call.
 */
#include "engine/ui/Canvas.h"

#include "engine/base/Immortal.h"
#include "engine/input/View.h"
#include "engine/scene/Camera.h"
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <climits>

namespace lk {

namespace {

Immortal<std::vector<Ref<Canvas>>> g_Enabled;

int DepthOf(const Node& node)
{
    return node.Parent() ? DepthOf(*node.Parent()) + 1 : 0;
}

// In a walk of the scene that takes parents before their children.
bool ComesBefore(Ref<Node> a, Ref<Node> b)
{
    const int depthA = DepthOf(*a);
    const int depthB = DepthOf(*b);
    // Lifts the deeper node to the level of the other. If they then meet, one is an ancestor of
    // the other; if not, both climb until they are siblings. Two separate roots end with null
    // parents on both sides, so their sibling indices decide.
    for (int depth = depthA; depth > depthB; --depth)
        a = a->Parent();
    for (int depth = depthB; depth > depthA; --depth)
        b = b->Parent();
    // The shallower one is the ancestor. A node compared with itself gives false, which std::sort
    // needs.
    if (a == b)
        return depthA < depthB;
    while (a->Parent() != b->Parent()) {
        a = a->Parent();
        b = b->Parent();
    }
    return a->SiblingIndex() < b->SiblingIndex();
}

} // namespace

void Canvas::Describe(Class<Canvas>& c)
{
    c.Field("camera", &Canvas::m_Camera);
    c.Field("order", &Canvas::m_Order);
}

Ref<Canvas> Canvas::Of(Ref<Node> node)
{
    // A disabled canvas is found too, so what lies below it still counts as nested.
    for (; node; node = node->Parent()) {
        if (Canvas* canvas = CanvasParts::Of(*node).canvas)
            return canvas;
    }
    return nullptr;
}

const std::vector<Ref<Canvas>>& Canvas::InDrawOrder()
{
    struct Entry {
        std::pair<int, int> rank;
        Ref<Canvas> canvas;
    };
    // Static to reuse their memory. The next call overwrites the vector that an earlier caller
    // still refers to.
    static std::vector<Entry> entries;
    static std::vector<Ref<Canvas>> sorted;

    entries.clear();
    for (const Ref<Canvas>& canvas : *g_Enabled) {
        // Climbs past enabled canvases. Ending at null means that the canvas and all canvases
        // above it are enabled.
        Ref<Canvas> disabled = canvas;
        while (disabled && disabled->IsEnabled())
            disabled = disabled->ParentCanvas();
        const Ref<Camera> camera = canvas->GetCamera();
        if (!disabled && (!camera || camera->IsActiveAndEnabled()))
            entries.push_back({{camera ? camera->Depth() : INT_MAX, canvas->Order()}, canvas});
    }
    // Pairs compare depth first: depth 1 with order 5 lies behind depth 2 with order 0. Without a
    // camera the depth is INT_MAX.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.rank != b.rank ? a.rank < b.rank : ComesBefore(a.canvas, b.canvas);
    });

    sorted.clear();
    for (const Entry& entry : entries)
        sorted.push_back(entry.canvas);
    return sorted;
}

Ref<Camera> Canvas::GetCamera() const
{
    if (m_Camera)
        return m_Camera;
    const Ref<Canvas> parent = ParentCanvas();
    return parent ? parent->GetCamera() : nullptr;
}

int Canvas::Order() const
{
    if (m_Order)
        return *m_Order;
    const Ref<Canvas> parent = ParentCanvas();
    return parent ? parent->Order() : 0;
}

float Canvas::ScaleFactor() const
{
    // A scaler on a nested canvas has no effect here.
    if (const Ref<Canvas> parent = ParentCanvas())
        return parent->ScaleFactor();
    const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFactor() : Screen::Size().y / Screen::kDesignSize.y;
}

Vec2 Canvas::WorldToScreen(Vec3 world) const
{
    return View::WorldToScreen(GetCamera(), world);
}

std::optional<Vec2> Canvas::ScreenToLocal(Ref<Node> node, Vec2 screen) const
{
    return View::ScreenToLocal(GetCamera(), node, screen);
}

void Canvas::FitToScreen()
{
    Node& node = GetNode();
    const auto apply = [&node](const Pose& pose) {
        node.SetAnchors(pose.anchorMin, pose.anchorMax);
        node.SetAnchoredPosition(pose.position);
        node.SetSizeDelta(pose.sizeDelta);
        node.SetLocalScale(pose.scale);
    };

    if (ParentCanvas()) {
        // The exchange empties m_OwnPose, so the pose is given back once and later frames leave
        // the nested node alone.
        if (m_OwnPose)
            apply(*std::exchange(m_OwnPose, std::nullopt));
        return;
    }

    // On a screen 2272 high with a scale factor of 2, size.y is 1136, and the scale of 2 / 1136
    // makes that two world units.
    const Vec2 size = Screen::Size() / ScaleFactor();
    if (m_OwnPose && size == m_FittedSize)
        return;
    // Saved only on the first fit. A later one would record the fitted values as the node's own.
    if (!m_OwnPose)
        m_OwnPose = {node.AnchorMin(), node.AnchorMax(), node.AnchoredPosition(), node.SizeDelta(), node.LocalScale()};
    m_FittedSize = size;
    node.SetPivot(Vec2(0.5f));
    apply({Vec2(0.5f), Vec2(0.5f), Vec2(0), size, Vec3(2 / size.y)});
}

void Canvas::OnEnable()
{
    g_Enabled->push_back(this);
    FitToScreen();
}

void Canvas::OnDisable()
{
    std::erase(*g_Enabled, this);
}

Ref<Canvas> Canvas::ParentCanvas() const
{
    return Of(GetNode().Parent());
}

} // namespace lk
