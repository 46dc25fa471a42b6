/*
 * Passes the finger's events on one tile to its M1404BSlideLock, with m_Index telling the lock
 * which tile is meant. Press and release go straight through, while a drag is handed on only as
 * long as m_Grip holds it.
 */
#include "chapters/late/bedrooms/M1404BSlideItem.h"

#include "chapters/late/bedrooms/M1404BSlideLock.h"
#include "engine/input/Input.h"

namespace lk {

void M1404BSlideItem::Describe(Class<M1404BSlideItem>& c)
{
    c.Field("m_Index", &M1404BSlideItem::m_Index);
    c.Field("m_Lock", &M1404BSlideItem::m_Lock);
}

void M1404BSlideItem::OnPointerDown(const PointerEvent&)
{
    m_Lock->OnTilePress(m_Index, true);
}

void M1404BSlideItem::OnPointerUp(const PointerEvent&)
{
    m_Lock->OnTilePress(m_Index, false);
}

void M1404BSlideItem::OnBeginDrag(const PointerEvent&)
{
    if (m_Grip.Take(*m_Lock))
        m_Lock->OnTileBeginDrag(m_Index);
}

void M1404BSlideItem::OnDrag(const PointerEvent& event)
{
    // A second finger on the screen pauses the drag without dropping the grip, so the tile can go
    // on once one finger is left.
    if (m_Grip.IsHeld() && Input::TouchCount() <= 1)
        m_Lock->OnTileDrag(m_Index, event.delta);
}

void M1404BSlideItem::OnEndDrag(const PointerEvent&)
{
    if (m_Grip.Drop())
        m_Lock->OnTileEndDrag(m_Index);
}

// A drag has no end when the pop closes under the finger.
void M1404BSlideItem::OnDisable()
{
    if (m_Grip.Drop() && m_Lock)
        m_Lock->OnTileEndDrag(m_Index);
}

} // namespace lk
