/*
 * Gives the HUD a reset button bound to LockBase::Reset on m_Lock; the base class decides when.
 */
#include "puzzle/locks/controllers/ComponentReset.h"

#include "puzzle/locks/LockBase.h"
#include "story/hud/Window_Main.h"

namespace lk {

void ComponentReset::ShowButton(Window_Main& hud)
{
    hud.ShowResetBtn({m_Lock.Get(), &LockBase::Reset});
}

void ComponentReset::HideButton(Window_Main& hud)
{
    hud.HideReset();
}

} // namespace lk
