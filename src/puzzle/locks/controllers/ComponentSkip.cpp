/*
 * Shows the HUD's skip button with a count looked up by the lock's operation name, and binds it to
 * Skip, which skips the lock, hides the buttons and reports to analytics.
 */
#include "puzzle/locks/controllers/ComponentSkip.h"

#include "data/config/Tables.h"
#include "data/records/GameDataMgr.h"
#include "puzzle/locks/LockBase.h"
#include "services/analytics/AnalyticsGA.h"
#include "story/hud/Window_Main.h"

namespace lk {

void ComponentSkip::Describe(Class<ComponentSkip>& c)
{
    c.Field("m_Num", &ComponentSkip::m_Num);
}

// In debug mode the condition holds at once, whatever the base class asks.
bool ComponentSkip::IsComplete() const
{
    return GameDataMgr::_SettingUserData->IsGameDebug() || LockController::IsComplete();
}

void ComponentSkip::ShowButton(Window_Main& hud)
{
    m_Num = GameDataMgr::SkipConsume().GetSkipCount(m_Lock->m_OperationName);
    hud.ShowSkipBtn(m_Num, {this, &ComponentSkip::Skip});
}

void ComponentSkip::HideButton(Window_Main& hud)
{
    hud.HideSkipBtn();
}

void ComponentSkip::Skip()
{
    m_Lock->Skip();
    GameBase::HideSkipReset();
    AnalyticsGA::SkipGame(m_Lock->m_OperationName);
}

} // namespace lk
