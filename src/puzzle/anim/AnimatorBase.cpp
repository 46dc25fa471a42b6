/*
 * Plays animations by writing an integer to the animator and learns of their end from the clip's
 * AnimEnd event. PlayAnim clears m_IsComplete and keeps the callback; AnimEnd sets the flag and
 * runs the callback, then the completion trigger. The same flag makes RestorePose write the
 * finished value again on start and on enable. Speed changes go through SetAnimatorSpeed, and
 * m_Speed remembers the one to return to after a chat.
 */
#include "puzzle/anim/AnimatorBase.h"

#include "core/Log.h"
#include "engine/anim/Animator.h"
#include "engine/base/Logging.h"
#include "story/dialogue/Window_Chat.h"

namespace lk {

void AnimatorBase::Describe(Class<AnimatorBase>& c)
{
    c.Field("m_anim", &AnimatorBase::m_anim);
    c.Field("m_AnimStateName", &AnimatorBase::m_AnimStateName);
    c.Field("m_CompleteCall", &AnimatorBase::m_CompleteCall);
    c.Field("m_BeginCall", &AnimatorBase::m_BeginCall);
    c.Field("m_CompleteIndex", &AnimatorBase::m_CompleteIndex);
    c.Field("m_IsComplete", &AnimatorBase::m_IsComplete);
    c.Method("PlayAnim", [](AnimatorBase& anim, int index) { anim.PlayAnim(index); });
    c.Method("SetCompleteType", &AnimatorBase::SetCompleteType);
    c.Method("SetPlayerType", &AnimatorBase::SetPlayerType);
    c.Method("AnimOver", &AnimatorBase::AnimOver);
    c.Method("SetIsComplete", &AnimatorBase::SetIsComplete);
    c.Method("InitmComplete", &AnimatorBase::InitmComplete);
    c.Method("SetSpeed", &AnimatorBase::SetSpeed);
    c.Method("AnimPause", &AnimatorBase::AnimPause);
    c.Method("AnimContinue", &AnimatorBase::AnimContinue);
    c.Method("StopAnim", &AnimatorBase::StopAnim);
    c.Method("AnimBegin", &AnimatorBase::AnimBegin);
    c.Method("AnimEnd", &AnimatorBase::AnimEnd);
    c.Method("AnimChat", &AnimatorBase::AnimChat, IdKind::Paragraph);
}

void AnimatorBase::PlayAnim(int index, Action callback)
{
    m_callback = std::move(callback);
    // Without an animator only the callback runs; the flag and the completion trigger are left
    // alone.
    if (!m_anim)
        return m_callback();

    Log::i(fmt::format("{}PlayAnim===={}", Name(), index));
    SetActive(true);
    // It must be cleared before AnimEnd can run, which does nothing while the flag is set.
    m_IsComplete = false;
    SetParameter(index);
    if (!m_AnimStateName.empty())
        Log::i(fmt::format("{}{}设置===={}", Name(), m_AnimStateName, index));
    // Switched off, it would never reach the end that someone waits for. It takes its finished pose when it comes on.
    if (!m_anim->IsActiveAndEnabled()) {
        LogWarning("{}: the animator on {} is inactive, so it ends without playing", Name(), m_anim->Name());
        AnimEnd();
    }
}

void AnimatorBase::SetCompleteType(int index)
{
    // Remembered for RestorePose, but the animation does not count as finished until m_IsComplete
    // is set elsewhere.
    m_CompleteIndex = index;
    Log::i(fmt::format("{}SetCompleteType===={}", Name(), index));
    SetParameter(index);
}

void AnimatorBase::SetPlayerType(int index)
{
    m_IsComplete = false;
    Log::i(fmt::format("{}SetPlayerType===={}", Name(), index));
    SetParameter(index);
}

void AnimatorBase::AnimOver(int index)
{
    m_IsComplete = true;
    // AnimOver(2) writes 2 and remembers it; AnimOver(-1) only sets the flag.
    if (index >= 0)
        SetCompleteType(index);
}

void AnimatorBase::RestorePose()
{
    if (m_IsComplete)
        SetCompleteType(m_CompleteIndex);
}

void AnimatorBase::SetParameter(int value)
{
    // An empty parameter name turns the writing off, while the flags and callbacks work as before.
    if (m_anim && !m_AnimStateName.empty())
        m_anim->SetInteger(m_AnimStateName, value);
}

void AnimatorBase::SetSpeed(float speed)
{
    // Only this method and AnimChat change m_Speed, so a pause does not lose it.
    m_Speed = speed;
    SetAnimatorSpeed(speed);
}

void AnimatorBase::SetAnimatorSpeed(float speed)
{
    if (m_anim)
        m_anim->SetSpeed(speed);
}

void AnimatorBase::AnimBegin()
{
    m_BeginCall();
}

void AnimatorBase::AnimEnd()
{
    // Each play ends once: a second end event finds the flag set and returns. It is set before the
    // callbacks, so one of them may start a new play and clear it again.
    if (std::exchange(m_IsComplete, true))
        return;
    m_callback();
    m_CompleteCall();
}

void AnimatorBase::AnimChat(const std::string& paragraph)
{
    // The speed is read from the animator before the pause makes it 0. An animator running at 2
    // stops for the chat and then goes on at 2, not at 1 as with AnimContinue.
    if (m_anim)
        m_Speed = m_anim->Speed();
    AnimPause();
    Window_Chat::StartChatThen(paragraph, {this, [this] { SetAnimatorSpeed(m_Speed); }}, ChatSaveType::ChatSaveNoSave);
}

} // namespace lk
