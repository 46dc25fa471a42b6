/*
 * Describes a block to the board and passes its drags on to the lock while the grip is held. If
 * the grip is not taken at the start, the rest of that drag is ignored.
 */
#include "puzzle/locks/sliding/LockKlotskiDragItem.h"

#include "puzzle/locks/sliding/LockKlotskiBase.h"

namespace lk {

void LockKlotskiDragItem::Describe(Class<LockKlotskiDragItem>& c)
{
    c.Field("m_PosX", &LockKlotskiDragItem::m_PosX);
    c.Field("m_PosY", &LockKlotskiDragItem::m_PosY);
    c.Field("m_SizeX", &LockKlotskiDragItem::m_SizeX);
    c.Field("m_SizeY", &LockKlotskiDragItem::m_SizeY);
    c.Field("m_MoveType", &LockKlotskiDragItem::m_MoveType);
}

SlidingBlock LockKlotskiDragItem::At(Cell cell) const
{
    // Each flag is off only for the opposite type, so Both leaves the two of them on.
    return {.cell = cell,
            .size = {m_SizeX, m_SizeY},
            .movesSideways = m_MoveType != MoveType::UpAndDown,
            .movesUpAndDown = m_MoveType != MoveType::Sideways};
}

void LockKlotskiDragItem::OnBeginDrag(const PointerEvent&)
{
    if (m_Grip.Take(*m_Lock))
        m_Lock->DragBegin(*this);
}

void LockKlotskiDragItem::OnDrag(const PointerEvent& pointer)
{
    if (m_Grip.IsHeld())
        m_Lock->DragMove(*this, pointer.delta);
}

void LockKlotskiDragItem::OnEndDrag(const PointerEvent&)
{
    if (m_Grip.Drop())
        m_Lock->DragEnd(*this);
}

// A drag has no end when the pop closes under the finger.
void LockKlotskiDragItem::OnDisable()
{
    // Only the grip is let go here; the lock puts the block back in its own OnClose.
    m_Grip.Drop();
}

} // namespace lk
