/*
 * Passes m_infoStr to the HUD when the base class shows the button, and has the HUD hide it again
 * when the base class asks.
 */
#include "puzzle/locks/controllers/ComponentGamesPlayed.h"

#include "story/hud/Window_Main.h"

namespace lk {

void ComponentGamesPlayed::Describe(Class<ComponentGamesPlayed>& c)
{
    c.Field("m_infoStr", &ComponentGamesPlayed::m_infoStr, IdKind::Text);
}

void ComponentGamesPlayed::ShowButton(Window_Main& hud)
{
    hud.ShowGamesArePlayed(m_infoStr);
}

void ComponentGamesPlayed::HideButton(Window_Main& hud)
{
    hud.HideGamesArePlayed();
}

} // namespace lk
