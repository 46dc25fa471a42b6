#pragma once

#include "puzzle/locks/KeyLock.h"

namespace lk {

class M1AAbacusBeadItem;

// An abacus. A tap on a rod raises one more bead, and one tap after the last drops them all.
// It opens when every rod shows its number.
class M1AAbacusLock : public KeyLock {
public:
    static void Describe(Class<M1AAbacusLock>& c);

    void LockReset() override;

private:
    void RandomInit() override;
    Outcome Btn_TriggerClick(int rod) override;
    void Show(std::span<const int> key) override;

    std::vector<Ref<M1AAbacusBeadItem>> m_MoveTrans;
};

} // namespace lk
