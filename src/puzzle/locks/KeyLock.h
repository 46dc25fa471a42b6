#pragma once

#include "puzzle/locks/LockBase.h"

namespace lk {

// A lock whose whole look follows from a key. Given Show, it draws the start, the solved state, a reset and a skip,
// and all that is left to write is what a tap does.
class KeyLock : public LockBase {
public:
    void LockOpen() override;
    void LockReset() override;

protected:
    // Draws the key at once.
    virtual void Show(std::span<const int> key) = 0;

    void OpenInit() override;
    void CloseInit() override;
};

} // namespace lk
