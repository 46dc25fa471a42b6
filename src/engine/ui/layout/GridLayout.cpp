/*
 * Puts children in equal cells; the column count comes from the width on both axes.
 */
#include "engine/ui/layout/GridLayout.h"

namespace lk {

void GridLayout::Describe(Class<GridLayout>& c)
{
    c.Field("cell", &GridLayout::m_CellSize);
    c.Field("columns", &GridLayout::m_Columns);
}

float GridLayout::Measure(int axis, std::span<Slot> slots) const
{
    // At least 1, so the division below is never by zero.
    const Vec2 step = glm::max(m_CellSize + Spacing(), Vec2(1));
    // The last column needs no spacing after it: room 320, cells 100 and spacing 10 give 330 / 110
    // = 3.
    const int fitting = static_cast<int>(std::round(Room(0) + Spacing().x) / step.x);
    const int columns = m_Columns > 0 ? m_Columns : std::max(fitting, 1);

    float length = 0;
    for (int index = 0; Slot & slot : slots) {
        slot.start = step[axis] * static_cast<float>(axis == 0 ? index % columns : index / columns);
        slot.size = m_CellSize[axis];
        length = std::max(length, slot.start + slot.size);
        ++index;
    }
    return length;
}

} // namespace lk
