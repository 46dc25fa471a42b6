#pragma once

#include "puzzle/locks/LockBase.h"

namespace lk {

// The lights that are wired to one light. In scene data, a plain list.
struct ToggleLightInfo {
    static void Describe(Class<ToggleLightInfo>& c) { c.Field("m_lightIndex", &ToggleLightInfo::m_lightIndex); }

    std::vector<int> m_lightIndex;
};

// Lights on a board. A tap switches one light and those wired to it; light the right pattern, and they all come on.
class ToggleLightLockBase : public LockBase {
public:
    static void Describe(Class<ToggleLightLockBase>& c);

    void LockOpen() override;
    void LockReset() override;

    std::vector<ToggleLightInfo> m_meterBoxInfo;

protected:
    void CloseInit() override;
    Outcome Btn_TriggerClick(int light) override;
    // The lights that there are must be right.
    bool IsWon() const override;

private:
    void LockInit();
    void Toggle(int light);

    std::vector<Ref<Image>> m_LightImage;
};

} // namespace lk
