/*
 * Moves the current clip forward once per LateUpdate, fires the events it passes and samples it at
 * the new time. Starting a clip and jumping within it both end in SetTime, which sets the time and
 * the next event together. An event may itself play, stop or jump, so a step checks after each
 * call whether it has been superseded and then gives up the rest.
 */
#include "engine/anim/ClipPlayer.h"

#include <algorithm>

namespace lk {

void ClipPlayer::Describe(Class<ClipPlayer>& c)
{
    c.Field("clips", &ClipPlayer::m_Clips);
    c.Field("speed", &ClipPlayer::m_Speed);
    c.Method("Play", &ClipPlayer::Play);
    c.Method("Stop", &ClipPlayer::Stop);
    c.Method("SetSpeed", &ClipPlayer::SetSpeed);
}

void ClipPlayer::Play(const std::string& clipName)
{
    const auto clip = std::ranges::find(m_Clips, clipName, &Clip::name);
    if (clip == m_Clips.end())
        LogError("{} has no clip '{}'", GetNode().Path(), clipName);
    else
        PlayFrom(clip - m_Clips.begin(), 0s);
}

void ClipPlayer::PlayFrom(std::size_t clip, Seconds time)
{
    m_Current = clip;
    // Playing implies that there is a current clip; LateUpdate relies on this when it dereferences
    // the clip.
    m_Playing = CurrentClip() != nullptr;
    SetTime(time);
}

void ClipPlayer::Stop()
{
    ++m_Take;
    m_Playing = false;
    m_Time = 0s;
    m_NextEvent = 0;
}

const Clip* ClipPlayer::CurrentClip() const
{
    return m_Current < m_Clips.size() ? &m_Clips[m_Current] : nullptr;
}

void ClipPlayer::SetTime(Seconds time)
{
    const Clip* clip = CurrentClip();
    if (!clip)
        return;
    ++m_Take;
    m_Time = std::clamp(time, Seconds(0), clip->Length());
    // An event at exactly the new time is still to come and fires on the next step; earlier ones
    // are passed over.
    m_NextEvent = std::ranges::lower_bound(clip->events, m_Time, {}, &Keyframe<Event<>>::time) - clip->events.begin();
    clip->Sample(m_Time);
}

void ClipPlayer::LateUpdate()
{
    if (!m_Playing || m_Speed == 0)
        return;

    const Clip& clip = *CurrentClip();
    const Seconds length = clip.Length();
    const Seconds goal = m_Time + Clock::Delta() * m_Speed;
    if (!FireEventsUpTo(goal))
        return;

    m_Time = std::min(goal, length);
    // At 0.9 s of a 1 s loop, a step of 0.3 s lands on 0.2 s, and the events of those first 0.2 s
    // fire on the next step. A loop of length 0 must not get here, as fmod by zero gives NaN; it
    // ends below instead.
    if (goal >= length && clip.loop && length > 0s) {
        m_Time = Seconds(std::fmod(goal.count(), length.count()));
        m_NextEvent = 0;
    } else if (goal >= length) {
        m_Playing = false;
    }
    clip.Sample(m_Time);
}

// False when an event took over.
bool ClipPlayer::FireEventsUpTo(Seconds time)
{
    const Clip& clip = *CurrentClip();
    const int take = m_Take;
    while (m_NextEvent < clip.events.size() && clip.events[m_NextEvent].time <= time) {
        // The index moves on before the call, so an event that sets the speed to 0 does not fire
        // again when the clip resumes.
        const Keyframe<Event<>>& event = clip.events[m_NextEvent++];
        m_Time = event.time;
        // The scene is brought to the event's own moment first, so the handler finds it as it
        // should look then.
        clip.Sample(m_Time);
        event.value();
        if (take != m_Take || m_Speed == 0 || !IsActiveAndEnabled())
            return false;
    }
    return true;
}

} // namespace lk
