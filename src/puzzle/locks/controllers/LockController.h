#pragma once

#include "engine/scene/Component.h"

namespace lk {

class LockBase;
class Window_Main;

enum class CapacityType { CapacityNone, CapacityMindVision };

// Sits on a lock's pop and keeps one of the HUD's lock buttons shown, from when its condition holds until the pop
// closes or the lock is solved.
class LockController : public Component {
public:
    static void Describe(Class<LockController>& c);

    void ComponentRefresh();
    // The condition: the operations are done, and the lens and the pop's zoom are as asked.
    virtual bool IsComplete() const;

protected:
    virtual void ShowButton(Window_Main& hud) = 0;
    virtual void HideButton(Window_Main& hud) = 0;
    // Whether a refresh that finds the condition met has a button to show.
    virtual bool HasButton() const { return true; }

    Ref<LockBase> m_Lock;

private:
    void OnEnable() override { ComponentRefresh(); }
    void OnDisable() override;

    Routine ChargeCondition();
    void Show();
    void Hide();

    std::string m_NeedPreOperation;
    CapacityType m_CapacityType = CapacityType::CapacityNone;
    bool m_IsTouchScale = false;
    RoutineHandle m_Polling;
};

} // namespace lk
