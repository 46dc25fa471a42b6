/*
 * Drives a lock from set-up to payout. Set-up readies the keys, then either shows the solved state
 * or wires the triggers. A tap that passes the restrictions reaches the lock's rules and ends in
 * Settle, which leaves a judgement owed; LateUpdate makes it once no move runs, and a win goes on
 * to LockOpen. Running moves are kept in two lists, which tell whether the board is at rest and
 * let Reset and Skip end them first. From the win until the unlock pause is over, m_IsUnlocking
 * keeps further moves out.
 */
#include "puzzle/locks/LockBase.h"

#include "core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "scene/GameRoot.h"
#include "scene/OperationNames.h"
#include "scene/pops/PopMgr.h"
#include "shell/SoundManager.h"

namespace lk {
namespace {

constexpr Seconds kUnlockPause = 1s;
constexpr Seconds kBlinkTime = 300ms;
constexpr int kBlinkSteps = 4;

void PlayIfNamed(const std::string& sound)
{
    if (!sound.empty())
        SoundManager::PlayEffect(sound);
}

} // namespace

void LockBase::Describe(Class<LockBase>& c)
{
    c.Field("m_MyKey", &LockBase::m_MyKey);
    c.Field("m_Key", &LockBase::m_Key);
    c.Field("m_RandomMyKeyType", &LockBase::m_RandomMyKeyType);
    c.Field("m_RandomKeyType", &LockBase::m_RandomKeyType);
    c.Field("m_MaxKey", &LockBase::m_MaxKey);
    c.Field("m_AssignKey", &LockBase::m_AssignKey);
    c.Field("m_AssignArray", &LockBase::m_AssignArray);
    c.Field("m_ReadOperationName", &LockBase::m_ReadOperationName);
    c.Field("m_IsSaveMyKey", &LockBase::m_IsSaveMyKey);
    c.Field("m_Triggers", &LockBase::m_Triggers);
    c.Field("m_TriggersSound", &LockBase::m_TriggersSound, IdKind::Sound);
    c.Field("m_LockSound", &LockBase::m_LockSound, IdKind::Sound);
    c.Field("m_TouchRestrict", &LockBase::m_TouchRestrict);
    c.Field("m_CompleteRestrict", &LockBase::m_CompleteRestrict);
    c.Field("m_CompleteClose", &LockBase::m_CompleteClose);
    c.Field("m_FailFlickerSoundName", &LockBase::m_FailFlickerSoundName, IdKind::Sound);
    c.Field("m_FailLightObject", &LockBase::m_FailLightObject);
    c.Field("m_FailFlickerChat", &LockBase::m_FailFlickerChat, IdKind::Paragraph);
    c.Field("m_GetItemInitPoint", &LockBase::m_GetItemInitPoint);

    c.Method("Btn_TouchTriggerClick", &LockBase::Btn_TouchTriggerClick);
    c.Method("EqualsLockOpen", &LockBase::EqualsLockOpen);
    c.Method("LockOpen", &LockBase::LockOpen);
    // Scene events that name LockReset get Reset, so they too end the running moves before the key
    // goes back.
    c.Method("LockReset", &LockBase::Reset);
    c.Method("SetIsSkip", &LockBase::SetIsSkip);
}

LockBase::~LockBase()
{
    // These routines run on GameRoot and would otherwise outlive the lock they work on.
    for (const RoutineHandle& routine : m_MoveRoutines)
        routine.Stop();
}

// Set-up

void LockBase::Init(std::span<const std::string> itemNames)
{
    if (std::exchange(m_IsOneInit, true))
        return Log::i("===第二次不初始化");

    Log::i("m_OperationName =" + m_OperationName);
    // First of all, so that a lock whose set-up fails still finds its way back when it is closed.
    PopBase::Init(itemNames);
    InitOnce();
    // InitOnce ends in BagPopBase::Init without names, which names the lock after itself; this
    // puts the item's name back.
    NameAfter(itemNames);
}

void LockBase::InitOnce()
{
    // The keys come first, because both OpenInit and CloseInit may draw from them.
    RandomInit();
    ComponentInit();
    if (IsComplete())
        OpenInit();
    else
        CloseInit();
    BagPopBase::Init();
}

void LockBase::OpenInit()
{
    StopTriggers();
    CompleteGameUI(true);
}

void LockBase::CloseInit()
{
    // A trigger without a Button is passed over but keeps its number, so an index always matches
    // its place in m_Triggers.
    for (int index = 0; index < std::ssize(m_Triggers); ++index) {
        if (const Ref<Button> button = m_Triggers[index]->GetComponent<Button>())
            button->onClick.Add({this, [this, index] { Btn_TouchTriggerClick(index); }});
    }
}

void LockBase::StopTriggers()
{
    for (const Ref<Image>& trigger : m_Triggers)
        trigger->SetRaycastTarget(false);
}

// Taps and restrictions

void LockBase::Btn_TouchTriggerClick(int index)
{
    if (!AcceptsTap())
        return;
    // Counted before the rules answer, so a tap that they refuse still uses up the limit.
    ++m_TouchRestrict.m_TouchCount;
    PlayIfNamed(m_TriggersSound);
    Settle(Btn_TriggerClick(index));
}

bool LockBase::AcceptsDrag()
{
    // The tap limit counts taps only.
    if (IsSolved() || Input::TouchCount() > 1 || m_Flicker.IsPlaying())
        return false;
    if (IsItemSelect(true))
        return true;
    TouchMaxFail();
    return false;
}

bool LockBase::AcceptsTap()
{
    // The blink of a wrong answer blocks only the game view, and a lock may lie in a window.
    if (IsSolved() || Input::TouchCount() > 1 || m_Flicker.IsPlaying())
        return false;
    // The order matters: the tap limit, which may show its chat and reset the lock, is looked at
    // only when the lock's other needs are met.
    if (IsItemSelect(true) && !IsShowTouchNumber())
        return true;
    TouchMaxFail();
    return false;
}

Outcome LockBase::Btn_TriggerClick(int /*index*/)
{
    return Outcome::Refused;
}

void LockBase::Settle(Outcome outcome)
{
    if (outcome == Outcome::Refused || IsSolved())
        return;
    TouchSaveMykey();
    // An entered answer that is wrong ends here with no judgement owed. Its key has been saved all
    // the same.
    if (outcome == Outcome::Entered && !IsWon())
        return OnWrongAnswer();
    m_IsJudgeOwed = true;
    // Called directly so that a board already at rest is judged at once. If a move still runs, the
    // flag stays set and a later frame judges.
    LateUpdate();
}

// A board is judged as it comes to rest, so that the player sees the winning move land before the lock gives way.
void LockBase::LateUpdate()
{
    if (m_IsJudgeOwed && !IsMoving()) {
        m_IsJudgeOwed = false;
        EqualsLockOpen();
    }
}

bool LockBase::IsShowTouchNumber()
{
    const TouchNumberRestriction& limit = m_TouchRestrict;
    // A maximum of 0 means no limit. With 3, the taps at counts 0, 1 and 2 pass, and the fourth
    // finds the count at 3 and is refused; the reset then sets it back to 0.
    if (IsCompleteCondition(limit.m_RestrictionName) || limit.m_TouchMaxCount == 0
        || limit.m_TouchCount < limit.m_TouchMaxCount)
        return false;

    ShowChatTips(limit.m_RestrictionChat, {this, &LockBase::Reset});
    return true;
}

bool LockBase::IsConditionLock()
{
    if (IsCompleteCondition(m_CompleteRestrict.m_RestrictionName))
        return false;

    const bool waitsForChat = m_CompleteRestrict.m_RestrictionChat.WillChat();
    ShowChatTips(m_CompleteRestrict.m_RestrictionChat, {this, &LockBase::Reset});
    // Without a chat there is no end of chat to wait for, so the reset happens here.
    if (!waitsForChat)
        Reset();
    return true;
}

bool LockBase::IsNeedComplete(std::string_view operationNames)
{
    return AreAllDone(operationNames, EmptyName::Done);
}

// Unlocking

bool LockBase::IsWon() const
{
    // Two empty keys are equal, so without the first test a lock that has no keys would count as
    // won.
    return !m_Key.empty() && m_MyKey == m_Key;
}

bool LockBase::IsSolved() const
{
    return m_IsUnlocking || IsComplete();
}

void LockBase::EqualsLockOpen()
{
    if (!IsSolved() && IsWon())
        LockOpen();
}

void LockBase::OpenIfLeftWon()
{
    // A lock that stores no done flag must not pay out each time it is looked at.
    if (m_IsOneInit && !m_HasUnlocked && !IsMoving() && IsWon())
        EqualsLockOpen();
}

void LockBase::LockOpen()
{
    // IsConditionLock comes last because it shows a tip and resets the lock when it refuses. A
    // skip does not ask it at all.
    if (IsSolved() || (!m_IsSkip && IsConditionLock()))
        return;

    // The first flag falls when the pause ends; the second stays, so that OpenIfLeftWon does not
    // pay out again.
    m_IsUnlocking = m_HasUnlocked = true;
    Log::i(m_OperationName + "成功");
    CloseMindVision();
    HideSkipReset();
    // CompleteEnd gives the touches back.
    SetCanTouch(false);
    PlayIfNamed(m_LockSound);
    StopTriggers();
    CompleteTweenAfter(kUnlockPause, {this, [this] {
                                          m_IsUnlocking = false;
                                          HideSkipReset();
                                      }});
    OnUnlock();
}

void LockBase::CompleteEnd(Action done)
{
    BagPopBase::CompleteEnd(done);
    // The pop may have been closed since the unlock began, by its own events or by a change of room.
    if (m_CompleteClose && GetNode().IsActiveInHierarchy())
        Btn_Close();
    SetCanTouch(true);
}

void LockBase::Skip()
{
    if (IsSolved())
        return;
    CancelMoves();
    m_IsJudgeOwed = false;
    m_IsSkip = true;
    LockOpen();
}

void LockBase::Reset()
{
    if (IsSolved())
        return;
    CancelMoves();
    // The judgement was owed to the board as it stood before; left set, it would fall on the key
    // that was just put back.
    m_IsJudgeOwed = false;
    LockReset();
}

void LockBase::LockReset()
{
    m_TouchRestrict.m_TouchCount = 0;
    SoundManager::PlayEffect(SoundName::TouchButton);
}

// Moves

Tween LockBase::Move(Tween tween)
{
    // Ended tweens are dropped with each new move, or the list would grow for as long as the lock
    // lives.
    std::erase_if(m_MoveTweens, std::not_fn(&Tween::IsActive));
    return m_MoveTweens.emplace_back(std::move(tween));
}

void LockBase::Move(Routine routine)
{
    std::erase_if(m_MoveRoutines, std::not_fn(&RoutineHandle::IsRunning));
    // The lock's own routines would end with its pop, and leave the board half moved.
    RoutineHandle handle = GameRoot::Instance->StartRoutine(std::move(routine));
    m_MoveRoutines.push_back(std::move(handle));
}

void LockBase::MoveAfter(Seconds delay, Action action)
{
    // The action hangs on the sequence's completion, so a Reset or Skip during the delay drops it.
    Move(Sequence(this).AppendInterval(delay).OnComplete(action));
}

bool LockBase::IsMoving() const
{
    return std::ranges::any_of(m_MoveTweens, &Tween::IsPlaying)
           || std::ranges::any_of(m_MoveRoutines, &RoutineHandle::IsRunning);
}

void LockBase::CancelMoves()
{
    // Asked before the lists are emptied, after which nothing would seem to move.
    const bool wasMoving = IsMoving();
    // The blink may be cut off in a dark step, and its own ending, which lights the lamp again, is
    // about to be dropped.
    if (m_Flicker.IsPlaying())
        SetLightActive(true);
    m_FlickerBlock.reset();

    for (const RoutineHandle& routine : std::exchange(m_MoveRoutines, {}))
        routine.Stop();
    for (const Tween& tween : std::exchange(m_MoveTweens, {})) {
        // The callback is removed before the jump to the end, so that a piece lands in its final
        // place without starting the next step of the move.
        tween.OnComplete({}).Complete(InnerCallbacks::Skip);
        tween.Kill();
    }
    // During an unlock the touches are held by LockOpen and must stay off until CompleteEnd.
    if (wasMoving && !m_IsUnlocking)
        SetCanTouch(true);
}

void LockBase::OnClose()
{
    // A bag pop is about to be destroyed, and its moves would never give the touches back.
    if (GetNode().Parent() == initTransform && !m_IsUnlocking)
        CancelMoves();
    BagPopBase::OnClose();
}

// A wrong answer

void LockBase::FlickerAction(Action done)
{
    m_FlickerBlock.emplace(TouchBlock::Layer::Game);
    PlayIfNamed(m_FailFlickerSoundName);

    const Sequence blinks(this);
    // Steps 0 and 2 light the lamp, 1 and 3 darken it. At 300 ms each the blink takes 1.2 s, and
    // the ending lights the lamp once more.
    for (int step = 0; step < kBlinkSteps; ++step)
        blinks.AppendCallback({this, [this, step] { SetLightActive(step % 2 == 0); }}).AppendInterval(kBlinkTime);
    const auto finish = [this, done] {
        SetLightActive(true);
        if (!m_FailFlickerChat.empty())
            StartChat(m_FailFlickerChat);
        Guarded(done);
        // Released last, so the game view stays blocked until the chat has been started and the
        // callback has run.
        m_FlickerBlock.reset();
    };
    // Being a move, the blink delays a judgement and can be cancelled by Reset; the extra handle
    // lets taps and drags be refused meanwhile.
    m_Flicker = Move(blinks.OnComplete({this, finish}));
}

void LockBase::SetLightActive(bool active)
{
    // The fail light is optional, and a lock without one still goes through the blink's sound,
    // block and chat.
    if (m_FailLightObject)
        m_FailLightObject->SetActive(active);
}

} // namespace lk
