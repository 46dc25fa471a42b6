#pragma once

#include "puzzle/locks/LockBase.h"

namespace lk {

class Text;

// Letter buttons that spell a short word. The right word opens, in any case; a wrong one stays until it is deleted.
// The buttons are no triggers: the scene binds each to its letter, and no tap is counted. They take the road of a
// trigger all the same, so a lock that needs something refuses them until it is there.
class PasswordTextLock : public LockBase {
public:
    static void Describe(Class<PasswordTextLock>& c);

    // The answer, and what has been typed.
    std::string m_Key1;
    std::string m_CorrectKeys;

    // What the buttons call.
    void Btn_TriggerClick(const std::string& letter);
    void Btn_Delete();
    void Btn_Clear();

protected:
    using LockBase::Btn_TriggerClick;

    void OpenInit() override;
    // The rules of a letter typed.
    virtual Outcome Type(const std::string& letter);
    bool IsWon() const override;

private:
    void SetTyped(std::string text);

    int m_maxKey = 4;
    Ref<Text> m_ContentText;
};

} // namespace lk
