#pragma once

#include "engine/tween/Tween.h"
#include "puzzle/locks/Grid.h"
#include "puzzle/locks/LockPiece.h"
#include "scene/DragBase.h"

namespace lk {

class Image;
class LockRockerBase;

// The knob of a LockRockerBase. One drag takes it to the next cell of a square grid, and it glides the rest of the way.
class RockerPart : public DragBase {
public:
    static void Describe(Class<RockerPart>& c);

    void Init() override;
    // Back to its first cell at once.
    void ResetRocker();
    // It takes touches unless the lock is solved.
    void Rest();

    Grid Gate() const { return {m_ColCount, m_RowCount}; }
    Cell NowCell() const { return {m_NowColIndex, m_NowRowIndex}; }
    int NumberOf(Cell cell) const { return cell.x + m_RowCount * cell.y; }

    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;

    int m_OffsetDis = 100;

private:
    void OnDisable() override;

    void SetCell(Cell cell);
    void CalculateMinMax();
    Tween GlideToCell();

    Ref<LockRockerBase> m_Lock;
    Ref<Image> m_Trigger;
    int m_RowCount = 3;
    int m_ColCount = 3;
    int m_NowRowIndex = 1;
    int m_NowColIndex = 1;
    int m_DefaultRowIndex = 0;
    int m_DefaultColIndex = 0;
    Vec2 m_DefaultPos{0};
    // The place of the cell that it is in.
    Vec2 m_RegionPos{0};
    float m_MinMoveDis = 0;
    float m_MoveSpeed = 0;
    LockPiece m_Grip;
};

} // namespace lk
