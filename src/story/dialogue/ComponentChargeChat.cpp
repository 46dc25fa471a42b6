/*
 * Answers a tap with its sound and then one thing at most: the dialogue starts, with no callback,
 * if a paragraph id is set, and otherwise a given text id is shown.
 */
#include "story/dialogue/ComponentChargeChat.h"

#include "story/dialogue/Window_Chat.h"

namespace lk {

void ComponentChargeChat::Describe(Class<ComponentChargeChat>& c)
{
    c.Field("m_ChatTips", &ComponentChargeChat::m_ChatTips);
    c.Field("m_Sound", &ComponentChargeChat::m_Sound);
}

void ComponentChargeChat::OnPointerClick(const PointerEvent&)
{
    m_Sound.Schedule();
    if (!m_ChatTips.m_ChatID.empty())
        Window_Chat::StartChat(m_ChatTips.m_ChatID, {}, m_ChatTips.m_ChatSave);
    else if (!m_ChatTips.m_TextID.empty())
        GameBase::ShowTop(m_ChatTips.m_TextID);
}

} // namespace lk
