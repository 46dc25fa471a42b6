#pragma once

#include "puzzle/locks/LockBase.h"
#include "puzzle/locks/sliding/LockKlotskiDragItem.h"

namespace lk {

// Bars jammed in a tray. Each slides along its own length, as far as there is room; a single square may go both ways.
// Clear a path and bring the marked bar, the first trigger, to the way out.
class LockKlotskiBase : public LockBase {
public:
    static void Describe(Class<LockKlotskiBase>& c);

    void DragBegin(LockKlotskiDragItem& item);
    void DragMove(LockKlotskiDragItem& item, Vec2 delta);
    void DragEnd(LockKlotskiDragItem& item);
    void OnClose() override;

    const SlidingBoard& Board() const { return m_CheckBoard; }
    Cell Target() const { return {m_TargetX, m_TargetY}; }

    float m_GridSize = 0;

private:
    void InitOnce() override;
    bool IsWon() const override;

    int IndexOf(LockKlotskiDragItem& item) const;
    void PutDown();

    int m_SizeX = 0;
    int m_SizeY = 0;
    int m_TargetX = 0;
    int m_TargetY = 0;
    std::vector<Ref<LockKlotskiDragItem>> m_AllItems;
    SlidingBoard m_CheckBoard;

    // The block being dragged, where it rests, and how far it may go.
    Ref<Node> m_trans;
    Vec2 m_regionPos{0};
    Rect m_Range;
};

} // namespace lk
