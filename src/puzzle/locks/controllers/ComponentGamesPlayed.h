#pragma once

#include "puzzle/locks/controllers/LockController.h"

namespace lk {

// Offers the text that tells how the lock is played.
class ComponentGamesPlayed : public LockController {
public:
    static void Describe(Class<ComponentGamesPlayed>& c);

private:
    void ShowButton(Window_Main& hud) override;
    void HideButton(Window_Main& hud) override;
    bool HasButton() const override { return !m_infoStr.empty(); }

    std::string m_infoStr;
};

} // namespace lk
