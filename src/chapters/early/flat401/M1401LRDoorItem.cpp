/*
 * Describes a door block to the sliding board and passes its drags on to the lock. The lock tells
 * blocks apart by their index.
 */
#include "chapters/early/flat401/M1401LRDoorItem.h"

#include "chapters/early/flat401/M1401LRDoorKlotskiLock.h"
#include "engine/input/Input.h"

namespace lk {

void M1401LRDoorItem::Describe(Class<M1401LRDoorItem>& c)
{
    c.Field("m_PosX", &M1401LRDoorItem::m_PosX);
    c.Field("m_PosY", &M1401LRDoorItem::m_PosY);
    c.Field("m_SizeX", &M1401LRDoorItem::m_SizeX);
    c.Field("m_SizeY", &M1401LRDoorItem::m_SizeY);
    c.Field("m_MoveType", &M1401LRDoorItem::m_MoveType);
    c.Field("m_IsOrigin", &M1401LRDoorItem::m_IsOrigin);
    c.Field("m_CompletePosX", &M1401LRDoorItem::m_CompletePosX);
    c.Field("m_CompletePosY", &M1401LRDoorItem::m_CompletePosY);
}

void M1401LRDoorItem::Init(Ref<M1401LRDoorKlotskiLock> lock, int index)
{
    m_Lock = lock;
    m_Index = index;
    GetNode().SetLocalScale(Vec3(1));
    SetActive(true);
}

// AtStart and AtEnd both come through here, so they differ in the cell alone and share size and
// freedom of movement. Each flag rules out just the opposite type, so a block that is neither
// Sideways nor UpAndDown may go both ways.
SlidingBlock M1401LRDoorItem::At(Cell cell) const
{
    return {.cell = cell,
            .size = {m_SizeX, m_SizeY},
            .movesSideways = m_MoveType != MoveType::UpAndDown,
            .movesUpAndDown = m_MoveType != MoveType::Sideways};
}

void M1401LRDoorItem::OnDrag(const PointerEvent& pointer)
{
    if (Input::TouchCount() <= 1)
        m_Lock->DragMove(m_Index, pointer.delta);
}

} // namespace lk
