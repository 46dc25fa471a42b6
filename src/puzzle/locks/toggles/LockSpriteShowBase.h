#pragma once

#include "puzzle/locks/LockBase.h"

namespace lk {

// Pictures that a tap shows or hides in a blink. Show the right ones, and only those, to open.
// With an m_MaxKey above 2, a picture stays shown for several taps.
class LockSpriteShowBase : public LockBase {
public:
    static void Describe(Class<LockSpriteShowBase>& c);

    void LockReset() override;

protected:
    void OpenInit() override;
    void CloseInit() override;
    Outcome Btn_TriggerClick(int index) override;

private:
    void UpdateLock();

    std::vector<Ref<Image>> m_Image;
};

} // namespace lk
