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

SlidingBlock LockKlotskiDragItem::Block() const
{
    return {.cell = {m_PosX, m_PosY},
            .size = {m_SizeX, m_SizeY},
            .movesSideways = m_MoveType != MoveType::UpAndDown,
            .movesUpAndDown = m_MoveType != MoveType::Sideways};
}

void LockKlotskiDragItem::OnBeginDrag(const PointerEvent&)
{
    m_Lock->DragBegin(*this);
}

void LockKlotskiDragItem::OnDrag(const PointerEvent& pointer)
{
    m_Lock->DragMove(*this, pointer.delta);
}

void LockKlotskiDragItem::OnEndDrag(const PointerEvent&)
{
    m_Lock->DragEnd(*this);
}

} // namespace lk
