#pragma once

#include "scene/GameBase.h"
#include "scene/records/Complete.h"
#include "scene/records/Item.h"

namespace lk {

class AnimationComponent;
class Bag;
class EngineAnimComponent;
class EngineAnimatorComponent;

// Makes an object interactive through scene data: `mCItem` says what the player needs, `m_Complete` what
// success brings. A subclass decides when the player has succeeded and calls CompleteTween.
class ComponentBase : public GameBase {
public:
    enum class TouchType { TouchTypeNone, TouchTypeMindVisione };

    static void Describe(Class<ComponentBase>& c);

    // Finds the animations on the node and, when the operation is done, puts them in their finished state.
    virtual void ComponentInit();

    static Ref<lk::Bag> Bag();

    // Whether every requirement holds. With `showTip` the first that fails tells the player why.
    bool IsItemSelect(bool showTip) const;
    bool IsTouchType() const;
    bool IsSelectFailedItem(bool showTip) const;
    bool IsLastCompleteItem(bool showTip) const;
    bool IsSelectItem(bool showTip) const;
    bool IsTwoCompleteItem(bool showTip) const;

    // Blocks touches and runs, in this order: sounds, begin event, before-chat, clip, timeline, CompleteEnd.
    void CompleteTween(Action callBack = {});
    // The same after a pause, during which the save is owed already.
    void CompleteTweenAfter(Seconds delay, Action callBack = {});
    // CompleteTween for a routine to `co_await`.
    Await<> Completion();
    // From CompleteTween until the save.
    bool IsCompleting() const { return m_Owed.has_value(); }

    // End sounds, end-before-chat, CompleteGameUI, CompleteSave.
    virtual void CompleteEnd(Action callBack);
    void CompleteGameUI(bool isNowSet) const;
    // End chat, items, done flag, touches, complete event, `callBack`, completion conditions.
    void CompleteSave(Action callBack);
    void CompleteCall() const;

    // Call before destroying a subtree: completions under way in it skip to their end, so no save is lost.
    static void SettleCompletions(Ref<Node> root);
    // Finishes, as it opens, the completions in a room that the end of the process cut off.
    static void SettleOwedCompletions(Ref<Node> room);

    static void ShowChatTips(const ChatTips& chatTips, ChatCallback finished = {});
    Seconds RunTween() const;
    void EnabledTrueFalse(std::span<const Ref<Component>> behaviours, bool enabled) const;
    static std::string GetArrayForString(std::span<const int> values);

    TouchType m_TouchType = TouchType::TouchTypeNone;
    records::Item mCItem;
    records::Complete m_Complete;
    bool m_IsColseMindVision = true;

protected:
    Ref<AnimationComponent> m_AnimCom;
    Ref<EngineAnimComponent> m_EngineAnimCom;
    Ref<EngineAnimatorComponent> m_EngineAnimatorCom;

private:
    using Step = void (ComponentBase::*)(Action);

    // The step at which a completion under way would go on if it had to be cut short.
    struct OwedSave {
        Step shortcut;
        Action callBack;
    };

    void Owe(const Action& callBack);
    Action Then(Step step, Action callBack);
    void ChatBefore(const std::string& paragraphId, Action next) const;
    void RunEngineAnim(Action callBack);
    void RunAnimCom(Action callBack);
    void ShowAndSave(Action callBack);
    bool GetDeleteItem() const;

    std::optional<OwedSave> m_Owed;
    bool m_IsCutShort = false;
};

} // namespace lk
