#pragma once

#include "scene/records/EventTrigger.h"
#include "scene/records/RotationObject.h"

namespace lk {

class LockBase;
class OperationBase;

namespace records {

// How the scene looks once a component is done.
struct GameUI {
    static void Describe(Class<GameUI>& c);

    std::vector<Ref<Node>> m_Show;
    std::vector<Ref<Node>> m_Hide;
    std::vector<Ref<Node>> m_Visiable;
    std::vector<Ref<Node>> m_InVisiable;
    std::vector<Ref<Node>> m_RayCastTrue;
    std::vector<Ref<Node>> m_RayCastFalse;
    std::vector<Ref<Node>> m_ActiveTrue;
    std::vector<Ref<Node>> m_ActiveFalse;
    std::vector<Ref<Component>> m_BehaviourTrue;
    std::vector<Ref<Component>> m_BehaviourFalse;
    std::vector<RotationObject> m_Rotation;
};

// Paragraphs before the animations, before the end effects, and with them. The last is not waited for.
struct Chat {
    static void Describe(Class<Chat>& c);

    std::string m_BeforChat;
    std::string m_EndBeforChat;
    std::string m_EndChat;
};

struct PlaySound {
    static void Describe(Class<PlaySound>& c);

    void Schedule() const;

    std::string m_BeginSoundName;
    Seconds m_BeginSoundDelayed{0};
};

struct Sound {
    static void Describe(Class<Sound>& c);

    std::vector<PlaySound> m_PlaySoundBefor;
    std::vector<PlaySound> m_PlaySoundEnd;
};

// A bag item that is taken away once everything that needs it is done.
struct DeleteItem {
    static void Describe(Class<DeleteItem>& c);

    bool Applies() const;

    std::string m_ItemName;
    std::vector<Ref<OperationBase>> m_OperationCompletes;
    std::vector<Ref<LockBase>> m_LockCompletes;
    std::vector<std::string> m_KeyCompletes;
};

// Flags that change, and an event that fires, once several operations are done.
struct CompleteConditionItem {
    static void Describe(Class<CompleteConditionItem>& c);

    void ApplyIfMet() const;

    std::vector<std::string> m_NeedCompletesName;
    EventTrigger m_CompleteCall;
    std::vector<std::string> m_SaveOperationName;
    std::vector<std::string> m_DeleteOperationName;
};

// Everything that happens when a component is completed.
struct Complete {
    static void Describe(Class<Complete>& c);

    std::vector<std::string> m_GetItemNames;
    bool m_GetItemIsPop = true;
    GameUI m_GameUI;
    Chat m_Chat;
    Sound m_Sound;
    std::vector<DeleteItem> m_DeleteItems;
    bool m_IsSave = true;
    Ref<Node> m_GetItemInitPoint;
    CompleteConditionItem m_CompleteConditionItem;
    EventTrigger m_BeginCall;
    EventTrigger m_CompleteCall;
};

struct ChapterOperationDatas {
    static void Describe(Class<ChapterOperationDatas>& c);

    std::vector<Ref<OperationBase>> m_ChapterOperationDatas;
};

} // namespace records

} // namespace lk
