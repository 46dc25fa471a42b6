/*
 * Plays, pauses and ends a clip on an Animation or an Animator, whichever the object has, and
 * reports the end to whoever waits. PlayAnim finds the players, prefers an Animation that has a
 * clip, and goes straight to AnimEnd if nothing can play. AnimEnd runs the caller's callback and
 * then m_CompleteCall. The chat methods hand the story a paragraph and set the clip going again
 * when it is over.
 */
#include "puzzle/anim/AnimBase.h"

#include "data/records/GameDataMgr.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/base/Logging.h"
#include "story/dialogue/Window_Chat.h"

namespace lk {

void AnimBase::Describe(Class<AnimBase>& c)
{
    c.Field("m_anim", &AnimBase::m_anim);
    c.Field("m_animator", &AnimBase::m_animator);
    c.Field("m_CompleteCall", &AnimBase::m_CompleteCall);
    c.Field("m_IsAgainPlayer", &AnimBase::m_IsAgainPlayer);
    // A lambda, because PlayAnim is overloaded and its bare address would be ambiguous.
    c.Method("PlayAnim", [](AnimBase& anim) { anim.PlayAnim(); });
    c.Method("PlayClipByName", &AnimBase::PlayClipByName);
    c.Method("PauseAnim", &AnimBase::PauseAnim);
    c.Method("AnimContinue", &AnimBase::AnimContinue);
    c.Method("AnimStop", &AnimBase::AnimStop);
    c.Method("AnimRewind", &AnimBase::AnimRewind);
    c.Method("AnimEnd", &AnimBase::AnimEnd);
    c.Method("AnimChat", &AnimBase::AnimChat, IdKind::Paragraph);
    c.Method("AnimChatNoPause", &AnimBase::AnimChatNoPause, IdKind::Paragraph);
}

// Looks only for what is still empty, so a player set through the fields is kept.
void AnimBase::FindPlayers()
{
    if (!m_anim)
        m_anim = GetComponent<Animation>();
    if (!m_animator)
        m_animator = GetComponent<Animator>();
}

void AnimBase::Start()
{
    if (isPlaying && m_anim)
        m_anim->Play();
}

void AnimBase::PlayAnim(Action callback)
{
    // Stored before playing starts, since PlayAnim may reach AnimEnd before it returns.
    m_callback = std::move(callback);
    PlayAnim();
}

void AnimBase::PlayAnim()
{
    isPlaying = true;
    SetActive(true);
    FindPlayers();
    if (m_anim && m_anim->CurrentClip()) {
        // SetActive has switched on this object only; a parent or the player itself can still be
        // off.
        if (!m_anim->IsActiveAndEnabled())
            return EndUnplayed(*m_anim);
        if (m_IsAgainPlayer)
            m_anim->SetTime(0s);
        m_anim->Play();
    } else if (m_animator && m_animator->CurrentClip()) {
        if (!m_animator->IsActiveAndEnabled())
            return EndUnplayed(*m_animator);
        ResumeIfFrozen();
        m_animator->Replay();
    } else {
        // With no clip to play the end comes at once, so that a waiting caller still goes on.
        AnimEnd();
    }
}

// A player that is switched off would never reach the end that someone waits for, and the touches that they hold back
// would never come back.
void AnimBase::EndUnplayed(const Component& player)
{
    LogWarning("{}: the clip on {} is inactive, so it ends without playing", Name(), player.Name());
    AnimEnd();
}

void AnimBase::PlayClipByName(const std::string& state)
{
    isPlaying = true;
    SetActive(true);
    FindPlayers();
    if (!m_animator)
        return;
    ResumeIfFrozen();
    m_animator->Play(state);
}

// AnimStop holds an animator by its speed, and a play that began so would never end.
void AnimBase::ResumeIfFrozen()
{
    if (m_animator->Speed() == 0)
        m_animator->SetSpeed(1);
}

void AnimBase::PauseAnim()
{
    // Only an animator is paused; where there is an Animation this does nothing.
    if (!m_anim)
        SetSpeed(0);
}

void AnimBase::AnimContinue()
{
    SetSpeed(1);
}

void AnimBase::SetSpeed(float speed)
{
    if (m_animator)
        m_animator->SetSpeed(speed);
    if (m_anim)
        m_anim->SetSpeed(speed);
}

void AnimBase::AnimStop()
{
    FindPlayers();
    if (m_anim) {
        m_anim->Stop();
    } else if (m_animator) {
        // Back to the start first, then frozen there.
        m_animator->Replay();
        m_animator->SetSpeed(0);
    }
}

void AnimBase::AnimRewind()
{
    FindPlayers();
    if (!m_anim)
        return;
    m_anim->Play();
    m_anim->SetTime(0s);
    m_anim->Stop();
}

std::string AnimBase::GetCurrentPlayingAnimationClip(Ref<Animation> player)
{
    return player && player->IsPlaying() ? player->CurrentClip()->name : "";
}

void AnimBase::AnimEnd()
{
    // Cleared before the callbacks, so that one which plays again leaves it true.
    isPlaying = false;
    m_callback();
    m_CompleteCall();
}

void AnimBase::AnimChat(const std::string& paragraph)
{
    SetSpeed(0);
    // Holds its own copy of the paragraph, as it runs after this method has returned. The record
    // is saved before the clip moves on.
    const auto goOn = [this, paragraph] {
        GameDataMgr::SaveDo(paragraph);
        AnimContinue();
    };
    Window_Chat::StartChatThen(paragraph, {this, goOn}, ChatSaveType::ChatSaveNoSave);
}

void AnimBase::AnimChatNoPause(const std::string& paragraph)
{
    Window_Chat::StartChatNoSave(paragraph, {this, &AnimBase::AnimContinue});
}

} // namespace lk
