#pragma once

#include "scene/records/ChatTips.h"
#include "scene/records/EventTrigger.h"

namespace lk {

class GameBase;

namespace records {

// The bag item that must be selected.
struct OperSelectItem {
    static void Describe(Class<OperSelectItem>& c);

    std::string m_ItemName;
    bool m_IsUseDelete = true;
    ChatTips m_NoSelectChatTips;
    ChatTips m_FailedChatTips;
};

// A wrong bag item that earns a remark of its own.
struct SelectErrorTips {
    static void Describe(Class<SelectErrorTips>& c);

    std::string m_ItemName;
    ChatTips m_ChatTips;
};

// Operations that must be done first. Here an empty entry of the list counts as not done.
struct LastCompleteItem {
    static void Describe(Class<LastCompleteItem>& c);

    bool IsMet() const;

    Ref<GameBase> m_LastCompletesBase;
    std::string m_LastCompletesName;
    ChatTips m_LastCompletesFailedChatTips;
    EventTrigger m_LastCompletesFailCall;
};

// Stands in the way from when one operation is done until another is.
struct TwoCompleteItem {
    static void Describe(Class<TwoCompleteItem>& c);

    bool Blocks() const;

    std::string m_BeginCompletesName;
    std::string m_EndCompletesName;
    std::string m_TwoCompletesFailedTopTextId;
    std::string m_TwoCompletesFailedChatID;
    EventTrigger m_TwoCompletesFailCall;
};

// What a component asks of the player before it can be completed.
struct Item {
    static void Describe(Class<Item>& c);

    OperSelectItem m_SelectItem;
    std::vector<SelectErrorTips> m_ErrorTips;
    std::vector<LastCompleteItem> m_LastCompleteItem;
    std::vector<TwoCompleteItem> m_TwoCompleteItem;
};

} // namespace records

} // namespace lk
