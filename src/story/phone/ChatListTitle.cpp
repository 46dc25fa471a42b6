/*
 * Fills in the texts, mark and picture of one row, which PhoneChatList clones and sets up.
 */
#include "story/phone/ChatListTitle.h"

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "shell/LanguageMgr.h"

namespace lk {

void ChatListTitle::Describe(Class<ChatListTitle>& c)
{
    c.Field("m_NameText", &ChatListTitle::m_NameText);
    c.Field("m_SubheadingText", &ChatListTitle::m_SubheadingText);
    c.Field("m_ReadImage", &ChatListTitle::m_ReadImage);
    c.Field("m_IconImage", &ChatListTitle::m_IconImage);
}

void ChatListTitle::SetTitle(const std::string& title, const std::string& subtitle) const
{
    // Both strings go through the lookup, so the memo row can pass the id "231" beside a task's
    // name.
    m_NameText->SetText(LanguageMgr::GetText(title));
    m_SubheadingText->SetText(LanguageMgr::GetText(subtitle));
}

void ChatListTitle::SetRead(bool marked) const
{
    // AddThreadRow passes the opposite of completion, so a completed thread hides the mark.
    m_ReadImage->SetActive(marked);
}

void ChatListTitle::SetIcon(std::shared_ptr<Sprite> icon) const
{
    m_IconImage->SetSprite(std::move(icon));
}

} // namespace lk
