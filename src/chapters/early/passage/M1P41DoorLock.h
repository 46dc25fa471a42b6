#pragma once

#include "puzzle/locks/LockBase.h"
#include "puzzle/locks/RotateDirection.h"

namespace lk {

// The dial on the door of 401. Trigger 0 turns it left and any other right; it opens as soon as the turns of the answer
// have been made in a row, whatever came before them.
class M1P41DoorLock : public LockBase {
public:
    static void Describe(Class<M1P41DoorLock>& c);

    void OnOpen() override;

private:
    void InitOnce() override;
    void CloseInit() override;
    Outcome Btn_TriggerClick(int trigger) override;
    bool IsWon() const override;
    void LockReset() override;

    void ForgetTurns();

    // The dial in the close-up and, if there is one, in the room.
    Ref<Node> m_moveTrans;
    Ref<Node> m_MainMoveTrans;
    // Degrees to a turn.
    float m_Power = 0;
    RotateDirection m_RotateDirection = RotateDirection::RotateDirectionZ;
    std::string m_MyKeyStr;
    std::string m_KeyStr;
};

} // namespace lk
