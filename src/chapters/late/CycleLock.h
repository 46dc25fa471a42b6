#pragma once

#include "puzzle/locks/KeyLock.h"

namespace lk {

// Slots whose values go round. A tap on a slot advances it by one, and after the last value (m_MaxKey - 1) it comes
// back to 0. It opens with every slot at its answer. Trigger i is slot i.
class CycleLock : public KeyLock {
protected:
    // The slot's next value; none for a slot that the key does not have.
    std::optional<int> Next(int slot) const
    {
        if (slot < 0 || slot >= std::ssize(m_MyKey))
            return std::nullopt;
        return (m_MyKey[slot] + 1) % std::max(1, m_MaxKey);
    }

    Outcome Btn_TriggerClick(int slot) override
    {
        const std::optional<int> next = Next(slot);
        if (!next)
            return Outcome::Refused;
        m_MyKey[slot] = *next;
        ShowTurn(slot);
        return Outcome::Moved;
    }

    // How one slot takes its new value. At once, unless the lock animates it.
    virtual void ShowTurn(int /*slot*/) { Show(m_MyKey); }
};

} // namespace lk
