#pragma once

#include "chapters/late/CycleLock.h"
#include "core/extensions/CustomArrays.h"

namespace lk {

// Plates of fruit laid before a pig's head on an offering table. A tap on a plate adds one fruit, and a tap on a
// full plate clears it; it opens when each plate holds its number of fruit. The answer is read by other puzzles as
// counts, so the scene keeps m_MaxKey one above the fruit that a plate holds.
class M2PigHeadLock : public CycleLock {
public:
    static void Describe(Class<M2PigHeadLock>& c);

private:
    void Show(std::span<const int> key) override;

    // For each plate, its fruit in the order in which they are laid.
    std::vector<CustomImageArrays> m_FruitArray;
};

} // namespace lk
