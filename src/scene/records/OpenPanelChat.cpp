/*
 * Ties a chat to operations that must be done first. IsDue and Play both test the condition
 * through Condition(), so Play can be called without asking IsDue beforehand. Whether the chat has
 * been read is tested in IsDue, while Play leaves that to the chat window.
 */
#include "scene/records/OpenPanelChat.h"

#include "story/dialogue/Window_Chat.h"

namespace lk {

void OpenPanelChat::Describe(Class<OpenPanelChat>& c)
{
    c.Field("m_OpenChatCompletesBase", &OpenPanelChat::m_OpenChatCompletesBase);
    c.Field("m_OpenChatCompletesName", &OpenPanelChat::m_OpenChatCompletesName);
    c.Field("m_OpenChatTips", &OpenPanelChat::m_OpenChatTips);
    c.Field("m_OpenChatCompletesCall", &OpenPanelChat::m_OpenChatCompletesCall);
    c.Field("m_OpenChatCompletesFailCall", &OpenPanelChat::m_OpenChatCompletesFailCall);
    c.Shorthand("m_OpenChatTips");
}

const std::string& OpenPanelChat::Condition() const
{
    // A set reference wins; the typed name counts only while the reference is empty.
    return m_OpenChatCompletesBase ? m_OpenChatCompletesBase->m_OperationName : m_OpenChatCompletesName;
}

bool OpenPanelChat::IsDue() const
{
    const std::string& chat = m_OpenChatTips.m_ChatID;
    return GameBase::IsCompleteCondition(Condition()) && !chat.empty() && !Window_Chat::IsChat(chat);
}

void OpenPanelChat::Play(Ref<Object> owner, Action afterChat, ChatOwing owing) const
{
    // The event is copied into the closure, so the ending does not reach back into this record. It
    // fires before afterChat.
    const auto finished = [call = m_OpenChatCompletesCall, afterChat] {
        call();
        afterChat();
    };
    // afterChat runs at the end of a started chat; after a failed condition or with an empty chat
    // id it is not called.
    if (!GameBase::IsCompleteCondition(Condition()))
        m_OpenChatCompletesFailCall();
    else if (!m_OpenChatTips.m_ChatID.empty())
        Window_Chat::StartChat(m_OpenChatTips.m_ChatID, {owner, finished}, m_OpenChatTips.m_ChatSave, owing);
}

} // namespace lk
