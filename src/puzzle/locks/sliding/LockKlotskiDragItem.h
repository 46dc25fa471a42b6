#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "puzzle/locks/LockPiece.h"
#include "puzzle/locks/sliding/SlidingBoard.h"

namespace lk {

class LockKlotskiBase;

// A block of a LockKlotskiBase. It says where it starts, and hands its drags to the lock.
class LockKlotskiDragItem : public Component, public DragHandler {
public:
    enum class MoveType { Sideways, UpAndDown, Both };

    static void Describe(Class<LockKlotskiDragItem>& c);

    void Init(Ref<LockKlotskiBase> lock) { m_Lock = lock; }
    SlidingBlock Block() const { return At({m_PosX, m_PosY}); }
    SlidingBlock At(Cell cell) const;

    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;
    void OnDisable() override;

    int m_PosX = 0;
    int m_PosY = 0;
    MoveType m_MoveType = MoveType::Sideways;

private:
    int m_SizeX = 1;
    int m_SizeY = 1;
    Ref<LockKlotskiBase> m_Lock;
    LockPiece m_Grip;
};

} // namespace lk
