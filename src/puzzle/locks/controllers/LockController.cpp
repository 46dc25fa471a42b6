/*
 * Decides when a lock's HUD button is shown. ComponentRefresh, which also runs on enabling, hides
 * the button and polls each frame while the condition fails, turns the component off once the lock
 * is complete, and otherwise shows the button. Polling ends with its first Show, so a condition
 * that lapses later has no effect until the next refresh.
 */
#include "puzzle/locks/controllers/LockController.h"

#include "puzzle/locks/LockBase.h"
#include "scene/GameRoot.h"
#include "scene/OperationNames.h"
#include "story/hud/Window_Main.h"

namespace lk {

void LockController::Describe(Class<LockController>& c)
{
    c.Field("m_Lock", &LockController::m_Lock);
    c.Field("m_NeedPreOperation", &LockController::m_NeedPreOperation);
    c.Field("m_CapacityType", &LockController::m_CapacityType);
    c.Field("m_IsTouchScale", &LockController::m_IsTouchScale);
    c.Method("ComponentRefresh", &LockController::ComponentRefresh);
}

bool LockController::IsComplete() const
{
    // m_IsTouchScale false asks for a lock that is not zoomed, rather than accepting either state.
    return AreAllDone(m_NeedPreOperation, EmptyName::Done)
           && (m_CapacityType != CapacityType::CapacityMindVision || GameRoot::Instance->m_IsMindVision)
           && m_Lock->GetIsScale() == m_IsTouchScale;
}

void LockController::ComponentRefresh()
{
    m_Polling.Stop();
    if (!IsActiveAndEnabled())
        return;

    if (!IsComplete()) {
        Hide();
        m_Polling = StartRoutine(ChargeCondition());
    } else if (m_Lock->IsComplete()) {
        SetEnabled(false);
    } else if (HasButton()) {
        Show();
    }
}

Routine LockController::ChargeCondition()
{
    while (!IsComplete())
        co_await NextFrame();
    Show();
}

void LockController::OnDisable()
{
    m_Polling.Stop();
    Hide();
}

void LockController::Show()
{
    // The lock may have been solved while the condition was being polled.
    if (Window_Main::m_Instance && !m_Lock->IsSolved())
        ShowButton(*Window_Main::m_Instance);
}

void LockController::Hide()
{
    if (Window_Main::m_Instance)
        HideButton(*Window_Main::m_Instance);
}

} // namespace lk
