#pragma once

#include "puzzle/locks/LockBase.h"

namespace lk {

class M1AAbacusBeadItem;

// An abacus. A tap on a rod raises one more bead, and one tap after the last drops them all.
// It opens when every rod shows its number.
class M1AAbacusLock : public LockBase {
public:
    static void Describe(Class<M1AAbacusLock>& c);

    void LockOpen() override;
    void LockReset() override;

private:
    void RandomInit() override;
    void OpenInit() override;
    void Btn_TriggerClick(int rod) override;

    void ShowAnswer();

    std::vector<Ref<M1AAbacusBeadItem>> m_MoveTrans;
};

} // namespace lk
