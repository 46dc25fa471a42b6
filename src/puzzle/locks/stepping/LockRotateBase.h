#pragma once

#include "puzzle/locks/LockBase.h"
#include "puzzle/locks/RotateDirection.h"
#include "puzzle/locks/stepping/PartStepper.h"

namespace lk {

// Dials. A tap turns one by a step, round and round or to and fro. Turn each to its answer.
class LockRotateBase : public LockBase {
public:
    static void Describe(Class<LockRotateBase>& c);

    void LockOpen() override;
    void LockReset() override;

protected:
    void InitOnce() override;
    void OpenInit() override;
    void CloseInit() override;
    Outcome Btn_TriggerClick(int part) override;

    // Goes back to the reset key.
    void InitRotate();

    std::vector<Ref<Node>> m_moveTrans;
    // Copies in the room that turn along with the parts.
    std::vector<Ref<Node>> m_MainMoveTrans;
    // Clockwise.
    bool m_IsObey = true;
    // Degrees to a step; 0 shares a full turn among the values.
    int m_Power = 0;
    RotateDirection m_RotateDirection = RotateDirection::RotateDirectionZ;
    bool m_IsRebound = false;

private:
    void Show(std::span<const int> key);
    Vec3 AnglesOf(int steps) const { return AnglesAbout(m_RotateDirection, static_cast<float>(m_Power * steps)); }

    PartStepper m_Stepper;
};

} // namespace lk
