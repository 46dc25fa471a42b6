#pragma once

#include "puzzle/locks/LockBase.h"

namespace lk {

// Things to strike in the right order. Nothing is judged until as many have been struck as the answer is long;
// after a wrong attempt the next starts from the beginning.
class LockSequenceBase : public LockBase {
public:
    void LockReset() override;

    // The presses of this attempt, which m_MyKey records.
    int m_TouchIndex = 0;

protected:
    void CloseInit() override;
    Outcome Btn_TriggerClick(int index) override;
    bool IsWon() const override;
    void OnWrongAnswer() override;
    void SetLightActive(bool /*active*/) override {}

    // Starts an attempt.
    virtual void InitSprite();
    virtual void ShowPress(int /*index*/) {}

private:
    bool IsAttemptOver() const { return m_TouchIndex >= std::ssize(m_Key); }
};

} // namespace lk
