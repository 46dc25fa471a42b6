/*
 * Takes an operation from the test of its requirements to its saved result. IsItemSelect runs the
 * tests; CompleteTween starts a chain in which each step passes the next one on as a callback to a
 * chat, clip or timeline, down to CompleteSave. Meanwhile m_Owed holds the step from which the
 * rest can be run at once, and a mark in the game data lets a later process finish the work.
 * ComponentInit has to run first, as it finds the animations that the chain plays.
 */
#include "scene/ComponentBase.h"

#include "data/config/Rows.h"
#include "data/records/GameDataMgr.h"
#include "engine/physics/Collider2D.h"
#include "puzzle/anim/AnimationComponent.h"
#include "puzzle/anim/EngineAnimComponent.h"
#include "puzzle/anim/EngineAnimatorComponent.h"
#include "puzzle/lens/MindVision.h"
#include "scene/GameRoot.h"
#include "story/bag/Bag.h"
#include "story/dialogue/Window_Chat.h"

#include <fmt/ranges.h>

namespace lk {

namespace {

// Items of this tip kind are alike enough to earn "close, but not this one".
constexpr int kLookAlikeTipType = 1;
constexpr const char* kLookAlikeText = "221";

// A completion that a player's tap began, kept in the record until its save, so that one cut off by the end of the
// process is finished when its room next opens, as a quit would have finished it.
std::string OwedKey(std::string_view operation)
{
    return "owedcompletion_" + std::string(operation);
}

bool IsSelected(const std::string& item)
{
    return !item.empty() && Bag::Instance && Bag::Instance->ItemIsSelect(item);
}

bool IsAnySelected()
{
    return Bag::Instance && Bag::Instance->IsSelectItem();
}

bool IsLookAlikeSelected(const std::string& wanted)
{
    // The wanted item itself is no look-alike. The test for a selection also guards the use of
    // SelectedItem below.
    if (wanted.empty() || !IsAnySelected() || IsSelected(wanted))
        return false;
    const auto isAlike = [](const BagItemCfgsItem* row) { return row && row->tiptype() == kLookAlikeTipType; };
    return isAlike(Bag::GetCfgItem(wanted)) && isAlike(Bag::Instance->SelectedItem()->Info());
}

bool IsHeld(const std::string& item)
{
    const auto& chapter = GameDataMgr::_ChapterData;
    return (chapter && std::ranges::count(chapter->GetGoodsItems(), item) > 0) || Bag::Instance->GetItemByID(item);
}

} // namespace

void ComponentBase::Describe(Class<ComponentBase>& c)
{
    c.Field("m_TouchType", &ComponentBase::m_TouchType);
    c.Field("mCItem", &ComponentBase::mCItem);
    c.Field("m_Complete", &ComponentBase::m_Complete);
    c.Field("m_IsColseMindVision", &ComponentBase::m_IsColseMindVision);

    c.Method("ComponentInit", &ComponentBase::ComponentInit);
    c.Method("CompleteTween", [](ComponentBase& self) { self.CompleteTween(); });
    c.Method("CompleteGameUI", &ComponentBase::CompleteGameUI);
    c.Method("CompleteCall", &ComponentBase::CompleteCall);
    c.Method("RunTween", &ComponentBase::RunTween);
}

void ComponentBase::ComponentInit()
{
    m_EngineAnimCom = GetComponent<EngineAnimComponent>();
    m_AnimCom = GetComponent<AnimationComponent>();
    m_EngineAnimatorCom = GetComponent<EngineAnimatorComponent>();

    if (m_AnimCom)
        m_AnimCom->InitSequence(m_OperationName);
    if (!IsComplete())
        return;
    if (m_AnimCom)
        m_AnimCom->SetComplete();
    if (m_EngineAnimatorCom)
        m_EngineAnimatorCom->SetComplete();
}

Ref<Bag> ComponentBase::Bag()
{
    return lk::Bag::Instance;
}

bool ComponentBase::IsItemSelect(bool showTip) const
{
    // The tests stop at the first failure, so later ones give no message and run no event.
    // IsSelectFailedItem comes before IsSelectItem, so a wrong item with a tip of its own gets
    // that tip, not the general one. Debug mode passes without any test.
    return GameDataMgr::_SettingUserData->IsGameDebug()
           || (IsTouchType() && IsSelectFailedItem(showTip) && IsLastCompleteItem(showTip) && IsSelectItem(showTip)
               && IsTwoCompleteItem(showTip));
}

bool ComponentBase::IsTouchType() const
{
    return m_TouchType != TouchType::TouchTypeMindVisione || GameRoot::Instance->m_MindVision->IsInMindVision();
}

bool ComponentBase::IsSelectFailedItem(bool showTip) const
{
    // This test finds a better message for a wrong item, so a silent check skips it and leaves the
    // refusal to IsSelectItem.
    if (!showTip)
        return true;
    for (const records::SelectErrorTips& wrong : mCItem.m_ErrorTips) {
        if (IsSelected(wrong.m_ItemName)) {
            wrong.m_ChatTips.Show();
            return false;
        }
    }
    if (!IsLookAlikeSelected(mCItem.m_SelectItem.m_ItemName))
        return true;
    ShowTop(kLookAlikeText);
    return false;
}

bool ComponentBase::IsLastCompleteItem(bool showTip) const
{
    const auto unmet = std::ranges::find_if_not(mCItem.m_LastCompleteItem, &records::LastCompleteItem::IsMet);
    if (unmet == mCItem.m_LastCompleteItem.end())
        return true;
    if (showTip) {
        unmet->m_LastCompletesFailedChatTips.Show();
        unmet->m_LastCompletesFailCall();
    }
    return false;
}

bool ComponentBase::IsSelectItem(bool showTip) const
{
    const records::OperSelectItem& wanted = mCItem.m_SelectItem;
    if (wanted.m_ItemName.empty() || IsSelected(wanted.m_ItemName))
        return true;
    if (showTip)
        ShowChatTips(IsAnySelected() ? wanted.m_FailedChatTips : wanted.m_NoSelectChatTips);
    return false;
}

bool ComponentBase::IsTwoCompleteItem(bool showTip) const
{
    const auto open = std::ranges::find_if(mCItem.m_TwoCompleteItem, &records::TwoCompleteItem::Blocks);
    if (open == mCItem.m_TwoCompleteItem.end())
        return true;
    if (showTip) {
        if (!open->m_TwoCompletesFailedChatID.empty())
            StartChat(open->m_TwoCompletesFailedChatID);
        else if (!open->m_TwoCompletesFailedTopTextId.empty())
            ShowTop(open->m_TwoCompletesFailedTopTextId);
        open->m_TwoCompletesFailCall();
    }
    return false;
}

// Has to be called before m_Owed is set: an empty m_Owed shows that a run is just starting, so a
// delayed completion does not write its mark again when CompleteTween begins.
void ComponentBase::Owe(const Action& callBack)
{
    // What a caller would do after the save cannot be kept, so only a completion without one is owed.
    if (!m_Owed && !callBack && !m_OperationName.empty() && m_Complete.m_IsSave)
        GameDataMgr::SaveDo(OwedKey(m_OperationName));
}

void ComponentBase::CompleteTweenAfter(Seconds delay, Action callBack)
{
    Owe(callBack);
    m_Owed = {&ComponentBase::CompleteTween, callBack};
    CallAfter(delay, Then(&ComponentBase::CompleteTween, callBack));
}

Await<> ComponentBase::Completion()
{
    // `done` counts as a callback, so Owe writes no mark for a completion that a routine awaits.
    return Await([this](Action done) { CompleteTween(done); });
}

void ComponentBase::CompleteTween(Action callBack)
{
    Owe(callBack);
    // From here a cut goes straight to CompleteEnd and leaves out the clip and the timeline.
    // CompleteEnd is virtual, and the member pointer still reaches a subclass's override.
    m_Owed = {&ComponentBase::CompleteEnd, callBack};
    SetCanTouch(false);
    std::ranges::for_each(m_Complete.m_Sound.m_PlaySoundBefor, &records::PlaySound::Schedule);
    m_Complete.m_BeginCall();
    if (m_IsColseMindVision)
        CloseMindVision();
    ChatBefore(m_Complete.m_Chat.m_BeforChat, Then(&ComponentBase::RunEngineAnim, callBack));
}

void ComponentBase::RunEngineAnim(Action callBack)
{
    const Action next = Then(&ComponentBase::RunAnimCom, callBack);
    if (m_EngineAnimatorCom)
        m_EngineAnimatorCom->PlayAnim(m_EngineAnimatorCom->PlayerIndex, next);
    else if (m_EngineAnimCom)
        m_EngineAnimCom->PlayAnim(next);
    else
        next();
}

void ComponentBase::RunAnimCom(Action callBack)
{
    const Action next = Then(&ComponentBase::CompleteEnd, callBack);
    if (!m_AnimCom) {
        next();
        return;
    }
    // m_IsTouch keeps touches blocked while the timeline plays; without it the player may touch
    // again before the save.
    SetCanTouch(!m_AnimCom->m_IsTouch);
    m_AnimCom->OnEndCall = next;
    m_AnimCom->PlayTweener();
}

void ComponentBase::CompleteEnd(Action callBack)
{
    // Moves the shortcut on to ShowAndSave, so that a cut during the chat does not schedule the
    // end sounds a second time.
    m_Owed = {&ComponentBase::ShowAndSave, callBack};
    std::ranges::for_each(m_Complete.m_Sound.m_PlaySoundEnd, &records::PlaySound::Schedule);
    ChatBefore(m_Complete.m_Chat.m_EndBeforChat, Then(&ComponentBase::ShowAndSave, callBack));
}

void ComponentBase::ShowAndSave(Action callBack)
{
    CompleteGameUI(false);
    CompleteSave(std::move(callBack));
}

void ComponentBase::CompleteGameUI(bool isNowSet) const
{
    const records::GameUI& ui = m_Complete.m_GameUI;
    // The order matters for an object named twice: one in both m_ActiveTrue and m_ActiveFalse ends
    // up inactive.
    ShowImages(ui.m_Show, isNowSet);
    HideImages(ui.m_Hide, isNowSet);
    Visiable(ui.m_Visiable);
    InVisiable(ui.m_InVisiable);
    RayCastImages(ui.m_RayCastTrue, true);
    RayCastImages(ui.m_RayCastFalse, false);
    ActiveObject(ui.m_ActiveTrue, true);
    ActiveObject(ui.m_ActiveFalse, false);
    EnabledTrueFalse(ui.m_BehaviourTrue, true);
    EnabledTrueFalse(ui.m_BehaviourFalse, false);
    RotationObject(ui.m_Rotation, isNowSet);
}

void ComponentBase::CompleteSave(Action callBack)
{
    // Cleared first, so that IsCompleting is false for what is called below and a cut can no
    // longer pay a second time.
    m_Owed.reset();
    if (!m_OperationName.empty())
        GameDataMgr::DeleteData(OwedKey(m_OperationName));
    if (!m_Complete.m_Chat.m_EndChat.empty())
        StartChat(m_Complete.m_Chat.m_EndChat);

    // Items move before the operation is marked as done. If a row cannot be served, only the done
    // flag is left out: touches, the complete event and the callback still follow.
    if (GetDeleteItem())
        SetIsComplete(m_Complete.m_IsSave);
    else
        LogError("获得||删除道具失败! 当前操作不保存!");

    if (m_IsColseMindVision)
        CloseMindVision();
    SetCanTouch(true);
    CompleteCall();
    Guarded(callBack);
    m_Complete.m_CompleteConditionItem.ApplyIfMet();
    if (Bag())
        Bag()->RefreshIcon();
}

void ComponentBase::CompleteCall() const
{
    m_Complete.m_CompleteCall();
}

// When a row cannot be served the operation stays undone and will be tried again. So the player keeps the item
// that it needs, and does not collect a reward twice.
bool ComponentBase::GetDeleteItem() const
{
    std::vector<std::string> rewards = m_Complete.m_GetItemNames;
    std::vector<std::string> spent;
    bool served = true;
    for (const records::DeleteItem& row : m_Complete.m_DeleteItems) {
        if (!row.Applies())
            continue;
        // A row may use up an item that this same completion gives, so rewards count as held. For
        // the same reason they go into the bag before the spent items come out.
        served = IsHeld(row.m_ItemName) || std::ranges::count(rewards, row.m_ItemName) > 0;
        if (!served) {
            LogInfo("没有对应要删除的道具:{}", row.m_ItemName);
            break;
        }
        spent.push_back(row.m_ItemName);
    }

    const records::OperSelectItem& needed = mCItem.m_SelectItem;
    if (!served) {
        // Say Rope is the wanted item, the rows delete Rope and Lamp, the reward is Key, and only
        // Rope is held. Lamp stops the loop with Rope in `spent`; Rope is then taken off that list
        // and kept, and Key is given. At the next try Key is held and drops out of the rewards.
        std::erase_if(rewards, IsHeld);
        std::erase(spent, needed.m_ItemName);
    } else if (needed.m_IsUseDelete && !needed.m_ItemName.empty()) {
        Bag()->DeleteItem(needed.m_ItemName, true);
    }
    if (!rewards.empty())
        Bag()->GetItems(rewards, m_Complete.m_GetItemIsPop);
    for (const std::string& item : spent)
        Bag()->DeleteItem(item, true);
    return served;
}

void ComponentBase::SettleCompletions(Ref<Node> root)
{
    for (const auto& component : root->GetComponentsInChildren<ComponentBase>(Search::IncludeInactive)) {
        // After a cut during the pause of CompleteTweenAfter, this runs CompleteTween, CompleteEnd
        // and ShowAndSave in turn. The first two leave the next step in m_Owed, and CompleteSave
        // leaves it empty, which ends the loop. The reference is tested each time, since an event
        // run by a step may destroy the component.
        while (component && component->m_Owed) {
            // Makes the callbacks from Then do nothing, even those already given to clips and
            // chats, so this loop alone moves the completion on. It stays set because the subtree
            // is about to go.
            component->m_IsCutShort = true;
            const OwedSave owed = *std::exchange(component->m_Owed, std::nullopt);
            std::invoke(owed.shortcut, *component, owed.callBack);
        }
    }
}

void ComponentBase::SettleOwedCompletions(Ref<Node> room)
{
    for (const auto& component : room->GetComponentsInChildren<ComponentBase>(Search::IncludeInactive)) {
        if (!component || component->m_OperationName.empty() || !GameDataMgr::IsDo(OwedKey(component->m_OperationName)))
            continue;
        // A done operation has no more use for its mark, and a run already under way will save by
        // itself.
        if (component->IsComplete() || component->IsCompleting()) {
            GameDataMgr::DeleteData(OwedKey(component->m_OperationName));
            continue;
        }
        // Its chats are owed already, and are said again once the room is at rest.
        component->m_IsCutShort = true;
        component->ShowAndSave({});
        // This room lives on, and with the flag still set no later completion would get past its
        // first callback.
        component->m_IsCutShort = false;
    }
}

// Clips and timelines remember their callback and run it whenever they end, but a completion must pay only once.
Action ComponentBase::Then(Step step, Action callBack)
{
    return {this, [this, step, callBack, hasRun = false]() mutable {
                // The wrapper counts as used before its step runs, so a call made from within that
                // step is ignored. Each call of Then makes a new one, so the same operation can be
                // completed again.
                if (!m_IsCutShort && !std::exchange(hasRun, true))
                    (this->*step)(callBack);
            }};
}

void ComponentBase::ChatBefore(const std::string& paragraphId, Action next) const
{
    if (paragraphId.empty() || m_IsCutShort || Window_Chat::IsChat(paragraphId))
        next();
    else
        Window_Chat::StartChatThen(paragraphId, next);
}

void ComponentBase::ShowChatTips(const ChatTips& chatTips, ChatCallback finished)
{
    chatTips.Show(std::move(finished));
}

Seconds ComponentBase::RunTween() const
{
    // Applies the UI changes alone, without items, done flag or events. The time returned is
    // fixed, whatever the lists hold.
    CompleteGameUI(false);
    return 500ms;
}

void ComponentBase::EnabledTrueFalse(std::span<const Ref<Component>> behaviours, bool enabled) const
{
    for (const Ref<Component>& behaviour : behaviours) {
        if (!behaviour) {
            LogError("EnabledFalse Text is NULL--->{}", Name());
            continue;
        }
        behaviour->SetEnabled(enabled);
        if (const auto collider = behaviour->GetComponent<BoxCollider2D>())
            collider->SetEnabled(enabled);
    }
}

std::string ComponentBase::GetArrayForString(std::span<const int> values)
{
    // The values 3, 1 and 2 give "312", and an empty list gives an empty string.
    return fmt::to_string(fmt::join(values, ""));
}

} // namespace lk
