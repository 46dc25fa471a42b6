#pragma once

#include "puzzle/locks/sliding/LockKlotskiDragItem.h"

namespace lk {

// A block of the bedroom door of 401, which also knows where it lies in the solved picture.
class M1401LRDoorItem : public LockKlotskiDragItem {
public:
    static void Describe(Class<M1401LRDoorItem>& c)
    {
        c.Field("m_IsOrigin", &M1401LRDoorItem::m_IsOrigin);
        c.Field("m_CompletePosX", &M1401LRDoorItem::m_CompletePosX);
        c.Field("m_CompletePosY", &M1401LRDoorItem::m_CompletePosY);
    }

    void RememberStart()
    {
        m_initPosX = m_PosX;
        m_initPosY = m_PosY;
    }
    SlidingBlock AtStart() const { return At({m_initPosX, m_initPosY}); }
    SlidingBlock AtEnd() const { return At({m_CompletePosX, m_CompletePosY}); }

    // This is the block that must reach the target.
    bool m_IsOrigin = false;

private:
    int m_CompletePosX = 0;
    int m_CompletePosY = 0;
    int m_initPosX = 0;
    int m_initPosY = 0;
};

} // namespace lk
