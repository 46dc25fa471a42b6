#pragma once

#include "puzzle/locks/LockBase.h"

namespace lk {

// What a draggable part of a lock keeps: whether its lock took the drag that is under way. A drag that the lock
// refused, because it is solved or needs something first, moves nothing however it goes on.
class LockPiece {
public:
    bool Take(LockBase& lock) { return m_IsHeld = lock.AcceptsDrag(); }
    bool IsHeld() const { return m_IsHeld; }
    // Ends the drag, and says whether it had been taken.
    bool Drop() { return std::exchange(m_IsHeld, false); }

private:
    bool m_IsHeld = false;
};

} // namespace lk
