#pragma once

#include "puzzle/locks/stepping/PartStepper.h"
#include "puzzle/locks/stepping/SliderLock.h"

namespace lk {

// Heads on stands, such as dolls. A tap raises a head one notch, and its pedestal grows under it; from the top it drops
// back to the bottom, or, where the scene lets the heads swing, it goes back down notch by notch. Leave each head at
// its height. The room shows the heads too, at their own scale.
class HumanHeadMoveLock : public SliderLock {
public:
    static void Describe(Class<HumanHeadMoveLock>& c);

    void LockReset() override;

    // The heads, pedestals and room-view heads at these heights, at once.
    void InitMove(std::span<const int> key);

protected:
    void InitOnce() override;
    void OpenInit() override;
    void CloseInit() override;
    Outcome Btn_TriggerClick(int head) override;

private:
    static constexpr Seconds kRiseTime = 300ms;

    void PlaceRoomHead(int head, int step);

    std::vector<Ref<Node>> m_PedestalTrans;
    std::vector<Ref<Node>> m_MainMoveHeadTrans;
    float m_MainMultiple = 1;
    bool m_IsRebound = false;

    std::vector<Vec2> m_HeadPos;
    std::vector<Vec2> m_RegionSize;
    std::vector<Vec2> m_MainRegionPos;
    PartStepper m_Stepper;
};

} // namespace lk
