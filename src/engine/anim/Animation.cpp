/*
 * Starts the first clip, on request or on being enabled with `auto_play` set.
 */
#include "engine/anim/Animation.h"

namespace lk {

void Animation::Describe(Class<Animation>& c)
{
    c.Field("auto_play", &Animation::m_AutoPlay);
    c.Method("PlayDefault", [](Animation& animation) { animation.Play(); });
}

void Animation::Play()
{
    // A 1 s clip placed at 0.3 s goes on from there, and one at 1 s starts over. If it is already
    // playing midway, the call changes nothing.
    const bool midway = !Clips().empty() && CurrentClip() == &Clips().front() && Time() < Clips().front().Length();
    if (!midway || !IsPlaying())
        PlayFrom(0, midway ? Time() : 0s);
}

void Animation::OnEnable()
{
    if (m_AutoPlay)
        Play();
}

} // namespace lk
