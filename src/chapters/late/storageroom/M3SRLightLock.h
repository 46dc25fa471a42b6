#pragma once

#include "puzzle/locks/LockBase.h"
#include "puzzle/locks/RotateDirection.h"

namespace lk {

class Material;

// The storage room's projector, whose picture is out of focus. Two knobs turn a step at a tap, the first coarse and
// the second fine; the picture is sharp only at the drawn setting, which opens the lock. Knobs that swing turn back at
// either end of their travel instead of going round.
class M3SRLightLock : public LockBase {
public:
    static void Describe(Class<M3SRLightLock>& c);

    // The blur of a setting: none only at the answer.
    float BlurOf(const Key& setting) const;
    int StepsOf(int knob) const { return knob == 0 ? m_MaxKey : m_MaxKey2; }
    bool IsSwinging() const { return m_IsRebound; }
    bool IsOnItsWayBack(int knob) const { return m_RoboundDirection.at(knob); }

private:
    void InitOnce() override;
    void RandomInit() override;
    void OpenInit() override;
    void CloseInit() override;
    Outcome Btn_TriggerClick(int knob) override;
    void LockOpen() override;
    void LockReset() override;

    void ApplyBlur(float blur);
    void ResetKnobs();

    std::vector<Ref<Image>> m_LightImage;
    std::vector<Ref<Image>> m_MainLightImage;
    std::shared_ptr<Material> m_Mat;
    float m_Blur = 0;
    float m_InitBlur = 0;
    float m_BigAdjust = 0.016f;
    float m_SmallAdjust = 0.0028f;
    int m_MaxKey2 = 5;
    int m_Power = 0;
    bool m_IsObey = true;
    RotateDirection m_RotateDirection = RotateDirection::RotateDirectionZ;
    bool m_IsRebound = false;
    std::vector<bool> m_RoboundDirection;
};

} // namespace lk
