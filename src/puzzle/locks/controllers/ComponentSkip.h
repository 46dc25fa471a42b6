#pragma once

#include "puzzle/locks/controllers/LockController.h"

namespace lk {

// Offers to skip the lock, for the gold that the skip table asks.
class ComponentSkip : public LockController {
public:
    static void Describe(Class<ComponentSkip>& c);

    bool IsComplete() const override;

private:
    void ShowButton(Window_Main& hud) override;
    void HideButton(Window_Main& hud) override;
    void Skip();

    int m_Num = 1;
};

} // namespace lk
