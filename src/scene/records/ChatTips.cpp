/*
 * Chooses between a chat and a banner text in one place, so that WillChat and Show follow the same
 * rule.
 */
#include "scene/records/ChatTips.h"

#include "story/dialogue/Window_Chat.h"

namespace lk {

namespace {

bool PrefersChat(const ChatTips& tips)
{
    // A chat without a text is chosen even after it was read. With both set, the text takes over
    // once IsChat is true.
    return !tips.m_ChatID.empty() && (tips.m_TextID.empty() || !Window_Chat::IsChat(tips.m_ChatID));
}

} // namespace

void ChatTips::Describe(Class<ChatTips>& c)
{
    c.Field("m_ChatID", &ChatTips::m_ChatID, IdKind::Paragraph);
    c.Field("m_ChatSave", &ChatTips::m_ChatSave);
    c.Field("m_TextID", &ChatTips::m_TextID, IdKind::Text);
    c.Shorthand("m_ChatID");
}

bool ChatTips::WillChat() const
{
    return PrefersChat(*this) && Window_Chat::WillPlay(m_ChatID, m_ChatSave);
}

void ChatTips::Show(Callback<const ChatEndItem&> finished) const
{
    if (PrefersChat(*this))
        Window_Chat::StartChat(m_ChatID, std::move(finished), m_ChatSave);
    else if (!m_TextID.empty())
        GameBase::ShowTop(m_TextID);
}

} // namespace lk
