#pragma once

#include "puzzle/locks/LockBase.h"
#include "puzzle/locks/sliding/SlidingBoard.h"

namespace lk {

class M1401LRDoorItem;
class OperationItem;

// Wooden blocks in the bedroom door of 401. None moves until the missing one has been put back; then a drag pushes a
// block one cell at a time, and the door opens when the marked block is on the target.
class M1401LRDoorKlotskiLock : public LockBase {
public:
    static void Describe(Class<M1401LRDoorKlotskiLock>& c);

    void DragMove(int block, Vec2 delta);
    void LockOpen() override;

    const SlidingBoard& Board() const { return m_CheckBoard; }
    int MarkedBlock() const { return m_TargetItem; }
    Cell Target() const { return {m_TargetX, m_TargetY}; }

    std::vector<Ref<M1401LRDoorItem>> m_AllItems;

private:
    void RandomInit() override;
    bool IsWon() const override;
    void LockReset() override;

    void LayOut(SlidingBlock (M1401LRDoorItem::*where)() const);
    Vec2 PositionOf(int block) const;
    std::optional<Cell> StepFor(const SlidingBlock& block, Vec2 delta) const;

    int m_SizeX = 0;
    int m_SizeY = 0;
    float m_GridSize = 0;
    // The middle of the top-left cell.
    Vec2 m_ExcursionPoint{0};
    int m_TargetX = 0;
    int m_TargetY = 0;
    Ref<OperationItem> m_UseItem;

    SlidingBoard m_CheckBoard;
    int m_TargetItem = 0;
};

} // namespace lk
