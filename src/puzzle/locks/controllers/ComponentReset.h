#pragma once

#include "puzzle/locks/controllers/LockController.h"

namespace lk {

// Offers to put the lock back to its start.
class ComponentReset : public LockController {
private:
    void ShowButton(Window_Main& hud) override;
    void HideButton(Window_Main& hud) override;
};

} // namespace lk
