/*
 * Registers the records that describe the completion of a component, and holds the little logic
 * they have. Most of the code names fields for the reflection, with an IdKind where a string is an
 * id of a certain sort. The rest answers or acts on a record alone: it schedules a sound, tells
 * whether an item may go, or changes flags once their conditions hold. None of these remembers
 * that it has run, so how often they take effect is up to the caller.
 */
#include "scene/records/Complete.h"

#include "data/records/GameDataMgr.h"
#include "puzzle/locks/LockBase.h"
#include "scene/OperationBase.h"
#include "shell/SoundManager.h"

namespace lk::records {

void GameUI::Describe(Class<GameUI>& c)
{
    // The strings match the members letter for letter, odd spellings included. Renaming a member
    // does not change its registered name.
    c.Field("m_Show", &GameUI::m_Show);
    c.Field("m_Hide", &GameUI::m_Hide);
    c.Field("m_Visiable", &GameUI::m_Visiable);
    c.Field("m_InVisiable", &GameUI::m_InVisiable);
    c.Field("m_RayCastTrue", &GameUI::m_RayCastTrue);
    c.Field("m_RayCastFalse", &GameUI::m_RayCastFalse);
    c.Field("m_ActiveTrue", &GameUI::m_ActiveTrue);
    c.Field("m_ActiveFalse", &GameUI::m_ActiveFalse);
    c.Field("m_BehaviourTrue", &GameUI::m_BehaviourTrue);
    c.Field("m_BehaviourFalse", &GameUI::m_BehaviourFalse);
    c.Field("m_Rotation", &GameUI::m_Rotation);
}

void Chat::Describe(Class<Chat>& c)
{
    c.Field("m_BeforChat", &Chat::m_BeforChat, IdKind::Paragraph);
    c.Field("m_EndBeforChat", &Chat::m_EndBeforChat, IdKind::Paragraph);
    c.Field("m_EndChat", &Chat::m_EndChat, IdKind::Paragraph);
    // The shorthand stands for the paragraph that is not waited for, not for the first one.
    c.Shorthand("m_EndChat");
}

void PlaySound::Describe(Class<PlaySound>& c)
{
    c.Field("m_BeginSoundName", &PlaySound::m_BeginSoundName, IdKind::Sound);
    c.Field("m_BeginSoundDelayed", &PlaySound::m_BeginSoundDelayed);
    c.Shorthand("m_BeginSoundName");
}

void PlaySound::Schedule() const
{
    // The name is copied into the callback, so the sound does not depend on this record still
    // existing when the delay ends. An empty name schedules nothing.
    if (!m_BeginSoundName.empty())
        CallAfter(m_BeginSoundDelayed, Unowned([name = m_BeginSoundName] { SoundManager::PlayEffect(name); }));
}

void Sound::Describe(Class<Sound>& c)
{
    c.Field("m_PlaySoundBefor", &Sound::m_PlaySoundBefor);
    c.Field("m_PlaySoundEnd", &Sound::m_PlaySoundEnd);
    c.Shorthand("m_PlaySoundBefor");
}

void DeleteItem::Describe(Class<DeleteItem>& c)
{
    c.Field("m_ItemName", &DeleteItem::m_ItemName, IdKind::Item);
    c.Field("m_OperationCompletes", &DeleteItem::m_OperationCompletes);
    c.Field("m_LockCompletes", &DeleteItem::m_LockCompletes);
    c.Field("m_KeyCompletes", &DeleteItem::m_KeyCompletes);
    c.Shorthand("m_ItemName");
}

bool DeleteItem::Applies() const
{
    // A null reference counts as not done, so an entry whose object is gone keeps the item in the
    // bag.
    const auto isDone = [](Ref<GameBase> object) { return object && object->IsComplete(); };
    // Empty lists count as done: an item with a name and no conditions applies at once. This only
    // answers; taking the item away is left to the caller.
    return !m_ItemName.empty() && std::ranges::all_of(m_OperationCompletes, isDone)
           && std::ranges::all_of(m_LockCompletes, isDone) && std::ranges::all_of(m_KeyCompletes, GameDataMgr::IsDo);
}

void CompleteConditionItem::Describe(Class<CompleteConditionItem>& c)
{
    c.Field("m_NeedCompletesName", &CompleteConditionItem::m_NeedCompletesName);
    c.Field("m_CompleteCall", &CompleteConditionItem::m_CompleteCall);
    c.Field("m_SaveOperationName", &CompleteConditionItem::m_SaveOperationName);
    c.Field("m_DeleteOperationName", &CompleteConditionItem::m_DeleteOperationName);
}

void CompleteConditionItem::ApplyIfMet() const
{
    // An empty list of needs is met at once.
    if (!std::ranges::all_of(m_NeedCompletesName, GameDataMgr::IsDo))
        return;
    // Flags are taken back by writing "0", and before the others are set. A name in both lists
    // therefore ends up set.
    for (const std::string& name : m_DeleteOperationName)
        GameDataMgr::SaveDo(name, "0");
    for (const std::string& name : m_SaveOperationName)
        GameDataMgr::SaveDo(name);
    // Fired last, so that its listeners find the flags already changed.
    m_CompleteCall();
}

void Complete::Describe(Class<Complete>& c)
{
    c.Field("m_GetItemNames", &Complete::m_GetItemNames, IdKind::Item);
    c.Field("m_GetItemIsPop", &Complete::m_GetItemIsPop);
    c.Field("m_GameUI", &Complete::m_GameUI);
    c.Field("m_Chat", &Complete::m_Chat);
    c.Field("m_Sound", &Complete::m_Sound);
    c.Field("m_DeleteItems", &Complete::m_DeleteItems);
    c.Field("m_IsSave", &Complete::m_IsSave);
    c.Field("m_GetItemInitPoint", &Complete::m_GetItemInitPoint);
    c.Field("m_CompleteConditionItem", &Complete::m_CompleteConditionItem);
    c.Field("m_BeginCall", &Complete::m_BeginCall);
    c.Field("m_CompleteCall", &Complete::m_CompleteCall);
    c.Shorthand("m_GetItemNames");
}

void ChapterOperationDatas::Describe(Class<ChapterOperationDatas>& c)
{
    c.Field("m_ChapterOperationDatas", &ChapterOperationDatas::m_ChapterOperationDatas);
    c.Shorthand("m_ChapterOperationDatas");
}

} // namespace lk::records
