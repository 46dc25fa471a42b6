#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace lk {

enum class ChildSize {
    Keep,      // its own, unless it has a LayoutElement or a SizeFitter
    Preferred, // what its text, picture or layout asks for
    Stretch,   // across the line, all the room; along it, its own and an equal share of what is left
};

// Children one after another along an axis.
class LineLayout : public LayoutGroup {
public:
    static void Describe(Class<LineLayout>& c);

    void SetChildSize(ChildSize width, ChildSize height);

protected:
    explicit LineLayout(int axis)
        : m_Axis(axis)
    {
    }

private:
    float Measure(int axis, std::span<Slot> slots) const override;
    void Fit(int axis, std::span<Slot> slots, float length, float room) const override;

    ChildSize Rule(int axis) const { return axis == 0 ? m_ChildWidth : m_ChildHeight; }

    int m_Axis;
    ChildSize m_ChildWidth = ChildSize::Keep;
    ChildSize m_ChildHeight = ChildSize::Keep;
};

// From left to right.
class RowLayout : public LineLayout {
public:
    RowLayout()
        : LineLayout(0)
    {
    }
};

// From top to bottom.
class ColumnLayout : public LineLayout {
public:
    ColumnLayout()
        : LineLayout(1)
    {
        SetAlignment(Align::Top);
    }
};

} // namespace lk
