#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace lk {

// Children in cells of one size, row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    static void Describe(Class<GridLayout>& c);

    void SetCellSize(Vec2 size) { m_CellSize = size; }
    // 0 for as many as fit.
    void SetColumns(int columns) { m_Columns = columns; }

private:
    float Measure(int axis, std::span<Slot> slots) const override;

    Vec2 m_CellSize{100};
    int m_Columns = 0;
};

} // namespace lk
