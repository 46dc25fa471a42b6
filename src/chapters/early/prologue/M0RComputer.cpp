/*
 * Leads from the message to the mailbox. Btn_Message does nothing until the mouse item is
 * complete, then begins the code stage, in which Btn_VerificationCode zooms in on the form.
 * Btn_Login compares the typed number with m_Key and, on a match, shows the mailbox and completes
 * the pop. Init shows the mailbox again for a pop already completed.
 */
#include "chapters/early/prologue/M0RComputer.h"

#include "core/extensions/TextExtensions.h"
#include "engine/ui/controls/TextField.h"
#include "puzzle/operations/OperationItem.h"

namespace lk {

void M0RComputer::Describe(Class<M0RComputer>& c)
{
    c.Field("m_InputField", &M0RComputer::m_InputField);
    c.Field("m_Key", &M0RComputer::m_Key);
    c.Field("m_LoginItem", &M0RComputer::m_LoginItem);
    c.Field("m_UseMouseItem", &M0RComputer::m_UseMouseItem);
    c.Field("m_Mailbox", &M0RComputer::m_Mailbox);
    c.Field("m_MainMailbox", &M0RComputer::m_MainMailbox);
    c.Field("m_TouchVerificationCode", &M0RComputer::m_TouchVerificationCode);
    c.Field("m_Mouse", &M0RComputer::m_Mouse);

    c.Method("Btn_Message", &M0RComputer::Btn_Message);
    c.Method("Btn_VerificationCode", &M0RComputer::Btn_VerificationCode);
    c.Method("Btn_Login", &M0RComputer::Btn_Login);
}

void M0RComputer::Init(std::span<const std::string> itemNames)
{
    BagPopBase::Init(itemNames);
    if (IsComplete())
        ShowMailbox();
}

void M0RComputer::Btn_TouchScale()
{
    BagPopBase::Btn_TouchScale();
    // The cover is off while the view is zoomed in, so that it does not lie over the form, and
    // comes back on zooming out.
    m_TouchVerificationCode->SetActive(!GetIsScale());
}

void M0RComputer::Btn_Message()
{
    if (!m_UseMouseItem->IsComplete())
        return;
    m_LoginItem->OnPointerClick(true);
    m_Type = Stage::VerificationCode;
}

void M0RComputer::Btn_VerificationCode()
{
    if (m_Type == Stage::VerificationCode && !GetIsScale())
        Btn_TouchScale();
}

void M0RComputer::Btn_Login()
{
    if (ParseInt(m_InputField->GetText()) != m_Key)
        return ShowTop("T0_5");

    m_LoginItem->OnPointerClick(true);
    // The click alone does not mean that the login item is done, so the mailbox stays shut until
    // the item reports complete.
    if (!m_LoginItem->IsComplete())
        return;
    ShowMailbox();
    Btn_TouchScale();
    m_Type = Stage::LoggedIn;
    CompleteTween();
}

void M0RComputer::ShowMailbox()
{
    m_Mailbox->SetActive(true);
    m_MainMailbox->SetActive(true);
}

} // namespace lk
