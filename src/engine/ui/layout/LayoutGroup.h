#pragma once

#include "engine/ui/graphics/Align.h"
#include "engine/ui/layout/Layout.h"

#include <array>

namespace lk {

// In scene data: one number, [x, y] or [left, top, right, bottom].
struct Padding {
    Vec2 before{}; // left and top
    Vec2 after{};  // right and bottom
};

void ReadValue(Padding& padding, const DataReader& data);

// Places the node's active children, which it anchors to its top left corner. It moves them only when the outcome
// changes, so in between they can be shaken or tweened.
class LayoutGroup : public LayoutController {
public:
    static void Describe(Class<LayoutGroup>& c);

    void SetPadding(Padding padding) { m_Padding = padding; }
    void SetAlignment(Align align) { m_Align = align; }
    Vec2 Spacing() const { return m_Spacing; }
    void SetSpacing(Vec2 spacing) { m_Spacing = spacing; }

    float PreferredSize(int axis);

    void Arrange(int axis, bool forced) final;
    bool ArrangesChildren() const final { return true; }

protected:
    // A child's place along one axis, measured from the left or from the top.
    struct Slot {
        Ref<Node> child;
        float start = 0;
        float size = 0;

        bool operator==(const Slot&) const = default;
    };

    // Gives each slot the start and size it would like, and returns the length of them all.
    virtual float Measure(int axis, std::span<Slot> slots) const = 0;
    // Fits measured slots into the room inside the padding.
    virtual void Fit(int axis, std::span<Slot> slots, float length, float room) const;

    // How much of the room left over goes before the content.
    float LeadingShare(int axis) const;
    float Room(int axis) const;

    void OnEnable() override;

private:
    float MeasureChildren(int axis);
    void Apply(int axis, const Slot& slot) const;

    Padding m_Padding;
    Align m_Align = Align::Center;
    Vec2 m_Spacing{};
    std::vector<Slot> m_Slots;
    std::array<std::vector<Slot>, 2> m_Applied;
};

} // namespace lk
