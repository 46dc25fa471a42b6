#pragma once

#include "puzzle/locks/LockBase.h"

namespace lk {

// The passcode pad. Each key types its own number; a full entry opens the lock, or blinks and is cleared.
class PhoneUnLock : public LockBase {
public:
    static void Describe(Class<PhoneUnLock>& c);

    void LockReset() override;
    // Clears the entry.
    void InitText();

private:
    Outcome Btn_TriggerClick(int index) override;
    bool IsWon() const override { return IsFull() && LockBase::IsWon(); }
    void OnWrongAnswer() override;
    void SetLightActive(bool active) override;
    Outcome Btn_Delete();
    bool IsFull() const { return m_MyKeyIndex >= m_MaxKey; }

    int m_DeleteIndex = -1;
    Ref<Node> m_PasswordObject;
    std::vector<Ref<Image>> m_PasswordImage;
    int m_MyKeyIndex = 0;
};

} // namespace lk
