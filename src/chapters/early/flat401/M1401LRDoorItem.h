#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "puzzle/locks/sliding/SlidingBoard.h"

namespace lk {

class M1401LRDoorKlotskiLock;

// A block of the bedroom door of 401. It says where it starts, and hands its drags to the lock.
class M1401LRDoorItem : public Component, public DragHandler {
public:
    static void Describe(Class<M1401LRDoorItem>& c);

    void Init(Ref<M1401LRDoorKlotskiLock> lock, int index);
    SlidingBlock AtStart() const { return At({m_PosX, m_PosY}); }
    SlidingBlock AtEnd() const { return At({m_CompletePosX, m_CompletePosY}); }

    void OnDrag(const PointerEvent& pointer) override;

    // This is the block that must reach the target.
    bool m_IsOrigin = false;

private:
    enum class MoveType { Both, Sideways, UpAndDown };

    SlidingBlock At(Cell cell) const;

    int m_PosX = 0;
    int m_PosY = 0;
    int m_SizeX = 1;
    int m_SizeY = 1;
    MoveType m_MoveType = MoveType::Both;
    // Where a skip puts it.
    int m_CompletePosX = 0;
    int m_CompletePosY = 0;

    Ref<M1401LRDoorKlotskiLock> m_Lock;
    int m_Index = 0;
};

} // namespace lk
