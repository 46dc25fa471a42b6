#pragma once

#include "scene/records/ChatTips.h"
#include "scene/records/EventTrigger.h"

namespace lk {

class GameBase;

// A chat that plays when a room or a pop opens or closes, provided that some operations are done.
struct OpenPanelChat {
    static void Describe(Class<OpenPanelChat>& c);

    // The operation names that must be done.
    const std::string& Condition() const;
    // The condition holds, and there is a chat that has not been read.
    bool IsDue() const;
    // Starts the chat, or fires the fail event. The end event is dropped with `owner`.
    void Play(Ref<Object> owner, Action afterChat = {}, ChatOwing owing = ChatOwing::Owed) const;

    Ref<GameBase> m_OpenChatCompletesBase;
    std::string m_OpenChatCompletesName;
    ChatTips m_OpenChatTips;
    EventTrigger m_OpenChatCompletesCall;
    EventTrigger m_OpenChatCompletesFailCall;
};

} // namespace lk
