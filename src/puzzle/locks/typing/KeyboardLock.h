#pragma once

#include "puzzle/locks/LockBase.h"

namespace lk {

// What the three keyboards share. Each trigger types something, unless it is the delete, clear or OK key.
// A wrong entry blinks and is wiped. No entry is saved.
class KeyboardLock : public LockBase {
public:
    static constexpr int kNoKey = -1;

    static void Describe(Class<KeyboardLock>& c);

    void LockReset() override;

    virtual bool IsEmpty() const = 0;

    int m_DeleteIndex = kNoKey;
    int m_ClearIndex = kNoKey;
    int m_OkIndex = kNoKey;
    // The entry is judged only by the OK key.
    bool m_IsTouchOK = false;

protected:
    Outcome Btn_TriggerClick(int key) override;
    bool IsWon() const override { return (!m_IsTouchOK || m_IsConfirmed) && IsRight(); }
    void OnWrongAnswer() override;

    // Entered once the entry is whole, or right, unless it waits for the OK key.
    virtual Outcome Type(int key) = 0;
    virtual void Btn_Delete() = 0;
    virtual void Btn_Clear() = 0;
    // Wipes the entry, also in the room view.
    virtual void InitText() = 0;
    // The entry is whole, and it is the answer.
    virtual bool IsRight() const = 0;

private:
    void Highlight(int key);

    Ref<Image> m_ChooseImage;
    Tween m_Highlight;
    // The last key was OK.
    bool m_IsConfirmed = false;
};

} // namespace lk
