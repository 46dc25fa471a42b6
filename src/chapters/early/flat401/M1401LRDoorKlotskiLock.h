#pragma once

#include "puzzle/locks/sliding/LockKlotskiBase.h"

namespace lk {

class M1401LRDoorItem;

// Wooden blocks in the bedroom door of 401. A drag pushes a block a cell at a time, and the door opens when the marked
// block is on the target. What the blocks wait for, the missing one, is the scene's to say.
class M1401LRDoorKlotskiLock : public LockKlotskiBase {
public:
    static void Describe(Class<M1401LRDoorKlotskiLock>& c)
    {
        c.Field("m_ExcursionPoint", &M1401LRDoorKlotskiLock::m_ExcursionPoint);
    }

    void DragBegin(LockKlotskiDragItem& item) override;
    void DragMove(LockKlotskiDragItem& item, Vec2 delta) override;
    void DragEnd(LockKlotskiDragItem& /*item*/) override {}
    int MarkedBlock() const override { return m_TargetItem; }
    void LockOpen() override;

private:
    void InitOnce() override;
    void LockReset() override;

    M1401LRDoorItem& Item(int block) const;
    void LayOut(bool solved);
    Vec2 PositionOf(int block) const;
    std::optional<Cell> StepFor(int block, Vec2 travel) const;

    // The middle of the top-left cell.
    Vec2 m_ExcursionPoint{0};
    int m_TargetItem = 0;
    // How far the finger has gone since the last push.
    Vec2 m_Travel{0};
};

} // namespace lk
