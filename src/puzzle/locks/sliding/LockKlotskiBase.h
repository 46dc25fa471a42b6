#pragma once

#include "puzzle/locks/LockBase.h"
#include "puzzle/locks/sliding/LockKlotskiDragItem.h"

namespace lk {

// Blocks jammed in a tray. Each slides along its own length, as far as there is room; a single square may go both
// ways. Clear a path and bring the marked block, the first, to its target.
//
// A block follows the finger and snaps to the cells that it passed. A lock of the family may instead push a block a
// cell for each stretch of a drag (DragMove).
class LockKlotskiBase : public LockBase {
public:
    static void Describe(Class<LockKlotskiBase>& c);

    virtual void DragBegin(LockKlotskiDragItem& item);
    virtual void DragMove(LockKlotskiDragItem& item, Vec2 delta);
    virtual void DragEnd(LockKlotskiDragItem& item);
    void OnClose() override;

    const SlidingBoard& Board() const { return m_CheckBoard; }
    Cell Target() const { return {m_TargetX, m_TargetY}; }
    virtual int MarkedBlock() const { return 0; }
    int IndexOf(LockKlotskiDragItem& item) const;

    float m_GridSize = 0;
    std::vector<Ref<LockKlotskiDragItem>> m_AllItems;

protected:
    void InitOnce() override;
    bool IsWon() const override;

    int m_SizeX = 0;
    int m_SizeY = 0;
    SlidingBoard m_CheckBoard;

private:
    void PutDown();

    int m_TargetX = 0;
    int m_TargetY = 0;

    // The block being dragged, where it rests, and how far it may go.
    Ref<Node> m_trans;
    Vec2 m_regionPos{0};
    Rect m_Range;
};

} // namespace lk
