#pragma once

#include "engine/scene/reflection/Reflection.h"
#include "story/dialogue/ChatEndItem.h"
#include "story/dialogue/ChatSaveType.h"

namespace lk {

// A remark to the player: the chat the first time, the short banner text once the chat has been read.
struct ChatTips {
    static void Describe(Class<ChatTips>& c);

    // `finished` runs only when a chat was played.
    void Show(Callback<const ChatEndItem&> finished = {}) const;
    // Whether Show would play a chat now.
    bool WillChat() const;

    std::string m_ChatID;
    ChatSaveType m_ChatSave = ChatSaveType::ChatSaveAuto;
    std::string m_TextID;
};

} // namespace lk
