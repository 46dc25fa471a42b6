#pragma once

#include "engine/scene/Component.h"

// Layouts settle by themselves near the end of each frame: first all widths (axis 0), then all heights (axis 1).
namespace lk {

// The frame loop's step.
void SettleLayouts();

// Settles the layouts and size fitters of the node and its descendants now.
void RebuildLayout(Ref<Node> node);

// What the node asks for: by its LayoutElement, else by its layout, else by its graphic, else the size it has.
float PreferredSize(const Node& node, int axis);

// A component that sets sizes or positions while it is enabled.
class LayoutController : public Component {
public:
    // When forced, it sets them even if nothing that it goes by has changed.
    virtual void Arrange(int axis, bool forced) = 0;
    // One that sizes its own node goes before one that arranges the node's children.
    virtual bool ArrangesChildren() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    static void SetLength(Node& node, int axis, float length);
};

} // namespace lk
