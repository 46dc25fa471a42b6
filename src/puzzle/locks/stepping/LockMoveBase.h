#pragma once

#include "puzzle/locks/stepping/PartStepper.h"
#include "puzzle/locks/stepping/SliderLock.h"

namespace lk {

// Bolts in grooves. A tap slides one a notch further; from the last it flies back, or returns notch by notch.
// Leave each at its answer.
class LockMoveBase : public SliderLock {
public:
    static void Describe(Class<LockMoveBase>& c) { c.Field("m_IsRebound", &LockMoveBase::m_IsRebound); }

private:
    static constexpr Seconds kSlideTime = 300ms;

    void CloseInit() override
    {
        SliderLock::CloseInit();
        m_Stepper = PartStepper(m_MyKey, m_MaxKey, m_IsRebound);
    }

    Outcome Btn_TriggerClick(int part) override
    {
        m_Stepper.Step(m_MyKey, part);
        SlidePart(part, kSlideTime);
        return Outcome::Moved;
    }

    bool m_IsRebound = false;
    PartStepper m_Stepper;
};

} // namespace lk
