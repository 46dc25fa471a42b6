#pragma once

#include "scene/GameBase.h"
#include "scene/records/EventTrigger.h"

namespace lk {

class Animation;
class Animator;

// Plays the clip on its node, or else its animator's current state, and hears the clip's events.
// A clip reports its end by firing AnimEnd.
class AnimBase : public GameBase {
public:
    static void Describe(Class<AnimBase>& c);

    // The callback is remembered: a later play without one runs it again.
    void PlayAnim(Action callback);
    void PlayAnim();
    void PlayClipByName(const std::string& state);
    void PauseAnim();
    void AnimContinue();
    void AnimStop();
    // Shows the first frame and stays there.
    void AnimRewind();

    bool GetIsPlaying() const { return isPlaying; }
    static std::string GetCurrentPlayingAnimationClip(Ref<Animation> player);

    // Clip events.
    void AnimEnd();
    void AnimChat(const std::string& paragraph);
    void AnimChatNoPause(const std::string& paragraph);

    Ref<Animation> m_anim;
    Ref<Animator> m_animator;
    bool isPlaying = false;

protected:
    void Awake() override { FindPlayers(); }
    void Start() override;

private:
    void FindPlayers();
    void SetSpeed(float speed);
    void ResumeIfFrozen();
    void EndUnplayed(const Component& player);

    EventTrigger m_CompleteCall;
    bool m_IsAgainPlayer = true;
    Action m_callback;
};

} // namespace lk
