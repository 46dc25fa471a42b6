/*
 * Builds a sequence from the list of steps and plays it or jumps to its end. InitSequence stores
 * the operation name and adds the steps one after another or at their own delays; PlayTweener and
 * SetComplete build the sequence themselves if there is none. The callbacks hold references to the
 * steps, so the list must not change while a sequence made from it lives.
 */
#include "puzzle/anim/AnimationComponent.h"

#include "data/records/GameDataMgr.h"

namespace lk {

void AnimationComponent::Describe(Class<AnimationComponent>& c)
{
    c.Field("m_AnimInfos", &AnimationComponent::m_AnimInfos);
    c.Field("m_SequenceType", &AnimationComponent::m_SequenceType);
    c.Field("m_CompleteCall", &AnimationComponent::m_CompleteCall);
    c.Field("m_IsTouch", &AnimationComponent::m_IsTouch);
    c.Field("m_repetitionAnim", &AnimationComponent::m_repetitionAnim);
    c.Field("m_DelayedTime", &AnimationComponent::m_DelayedTime);
    c.Method("PlayTweener", &AnimationComponent::PlayTweener);
    c.Method("SetComplete", &AnimationComponent::SetComplete);
}

AnimationComponent& AnimationComponent::InitSequence(const std::string& operationName)
{
    m_OperationName = operationName;
    // One that is playing has somebody waiting for its end.
    if (!m_Tweener.IsPlaying())
        m_Tweener.Kill();

    m_Tweener = Sequence(this);
    // Keep lets the finished sequence stay active, so that PlayTweener can tell an ended one from
    // one never built. Pause holds it until Play.
    m_Tweener.Keep().Pause().OnComplete({this, &AnimationComponent::CompleteTween});
    for (const AnimComInfo& step : m_AnimInfos) {
        if (m_SequenceType == 0)
            Append(step);
        else
            Insert(step);
    }
    // The extra time comes after the steps, so it puts off the completion callbacks, not the
    // start.
    if (m_DelayedTime > 0s)
        m_Tweener.AppendInterval(m_DelayedTime);
    return *this;
}

void AnimationComponent::Append(const AnimComInfo& step)
{
    m_Tweener.AppendCallback({this, [&step] { step.m_Sound.Schedule(); }});

    if (step.m_AnimType == AnimType::Interval)
        m_Tweener.AppendInterval(step.m_Time);
    else if (const std::optional<Tween> tween = step.MakeTween(true))
        m_Tweener.Append(tween->SetEase(step.m_Ease));
    else if (step.m_AnimType != AnimType::Fade || !step.m_Image)
        return;

    // Checked while the sequence is built, whereas Insert checks when the step ends.
    if (!IsComplete())
        m_Tweener.AppendCallback({this, [&step] { step.m_CallBack(); }});
}

void AnimationComponent::Insert(const AnimComInfo& step)
{
    if (!step.m_Sound.m_BeginSoundName.empty())
        m_Tweener.InsertCallback(step.m_Delay, {this, [&step] { step.m_Sound.Schedule(); }});

    const Action ended{this, [this, &step] {
                           if (!IsComplete())
                               step.m_CallBack();
                       }};
    // An interval takes no time here: its callback runs at its delay, and m_Time is not read.
    if (step.m_AnimType == AnimType::Interval)
        m_Tweener.InsertCallback(step.m_Delay, ended);
    else if (const std::optional<Tween> tween = step.MakeTween(false))
        m_Tweener.Insert(step.m_Delay, tween->SetEase(step.m_Ease)).InsertCallback(step.m_Delay + step.m_Time, ended);
}

void AnimationComponent::PlayTweener()
{
    if (m_AnimInfos.empty())
        return CompleteTween();

    if (m_repetitionAnim || !m_Tweener.IsActive())
        InitSequence(m_OperationName);
    // A sequence that already stands at its end is not played again: only OnEndCall runs, without
    // m_CompleteCall, so the waiting caller can go on.
    if (m_Tweener.IsComplete())
        OnEndCall();
    else
        m_Tweener.Play();
}

void AnimationComponent::SetComplete()
{
    if (!m_Tweener.IsActive())
        InitSequence(m_OperationName);
    m_Tweener.Complete(InnerCallbacks::Skip);
}

bool AnimationComponent::IsComplete() const
{
    // Without an operation name it never counts as done, and the step callbacks run.
    return !m_OperationName.empty() && GameDataMgr::IsDo(m_OperationName);
}

void AnimationComponent::CompleteTween()
{
    m_CompleteCall();
    OnEndCall();
}

} // namespace lk
