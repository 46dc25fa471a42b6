/*
 * Keeps a list of enabled layout controllers and runs them parents first, all widths before all
 * heights, because a height may depend on a settled width. Controllers join and leave the list as
 * they are enabled and disabled. PreferredSize answers the opposite question, what a node would
 * like, and goes down through nested groups.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/base/Immortal.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"

#include <algorithm>

namespace lk {

namespace {

struct Entry {
    LayoutController* controller;
    int turn = 0;
};

Immortal<std::vector<Entry>> g_Enabled;

// Settles those under the root; with none, all that have something to do. Sizes are measured from the leaves up when
// they are asked for, so one sweep down the tree for each axis is enough.
void Settle(Ref<Node> root)
{
    for (Entry& entry : *g_Enabled) {
        // Depth counts double, leaving room for the order within a node: on a root node a size
        // fitter gets 2 and a layout 3, and a fitter on its child gets 4.
        entry.turn = entry.controller->ArrangesChildren();
        for (Ref<Node> node = entry.controller; node; node = node->Parent())
            entry.turn += 2;
    }
    // The order lasts between calls, so sorting is needed only after the list or the tree has
    // changed.
    if (!std::ranges::is_sorted(*g_Enabled, {}, &Entry::turn))
        std::ranges::sort(*g_Enabled, {}, &Entry::turn);

    for (int axis = 0; axis < 2; ++axis) {
        for (const Entry& entry : *g_Enabled) {
            if (!root || entry.controller->GetNode().IsUnder(root))
                entry.controller->Arrange(axis, static_cast<bool>(root));
        }
    }
}

} // namespace

void SettleLayouts()
{
    Settle(nullptr);
}

void RebuildLayout(Ref<Node> node)
{
    // A null root would settle every layout instead of none.
    if (node)
        Settle(node);
}

float PreferredSize(const Node& node, int axis)
{
    if (const auto element = node.GetComponent<LayoutElement>(); element && element->IsEnabled()) {
        // An element without a value for this axis leaves the question to the next source.
        if (const std::optional<float> size = element->PreferredSize(axis))
            return *size;
    }
    if (const auto group = node.GetComponent<LayoutGroup>(); group && group->IsEnabled())
        return group->PreferredSize(axis);

    Graphic* graphic = CanvasParts::Of(node).graphic;
    return (graphic ? graphic->PreferredSize(axis) : std::nullopt).value_or(node.Size()[axis]);
}

void LayoutController::OnEnable()
{
    g_Enabled->push_back({this});
}

void LayoutController::OnDisable()
{
    std::erase_if(*g_Enabled, [this](const Entry& entry) { return entry.controller == this; });
}

void LayoutController::SetLength(Node& node, int axis, float length)
{
    constexpr float kRounding = 0.001f;
    Vec2 delta = node.SizeDelta();
    // Size and size delta change by the same amount whatever the anchors are: going from 80 to 100
    // adds 20.
    const float change = length - node.Size()[axis];
    delta[axis] += change;
    if (std::abs(change) > kRounding)
        node.SetSizeDelta(delta);
}

} // namespace lk
