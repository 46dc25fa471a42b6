#pragma once

#include "puzzle/locks/BagPopBase.h"

namespace lk {

class OperationItem;
class TextField;

// The computer. With a mouse the message can be opened; its code, typed into the form, opens the mailbox.
// The pop's own done flag keeps the mailbox open across a restart.
class M0RComputer : public BagPopBase {
public:
    static void Describe(Class<M0RComputer>& c);

    void Init(std::span<const std::string> itemNames = {}) override;
    void Btn_TouchScale() override;

    // The pointer on the screen.
    Ref<Node> m_Mouse;

private:
    enum class Stage { Desktop, VerificationCode, LoggedIn };

    void Btn_Message();
    void Btn_VerificationCode();
    void Btn_Login();

    void ShowMailbox();

    Ref<TextField> m_InputField;
    int m_Key = 480736;
    Stage m_Type = Stage::Desktop;
    Ref<OperationItem> m_LoginItem;
    Ref<OperationItem> m_UseMouseItem;
    // In the close-up, and in the room.
    Ref<Node> m_Mailbox;
    Ref<Node> m_MainMailbox;
    // Lies over the form, and zooms in on it.
    Ref<Node> m_TouchVerificationCode;
};

} // namespace lk
