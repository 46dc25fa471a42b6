/*
 * Plays one main voice and a list of one-shots, which share a volume and a pause flag. Play and
 * PlayOneShot start voices; Update advances them by real time and drops those that have ended. The
 * pause flag also tells Play whether to resume or to start over.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Voice.h"

namespace lk {

void AudioSource::Describe(Class<AudioSource>& c)
{
    c.Field("m_Clip", &AudioSource::m_Clip);
    c.Field("m_Volume", &AudioSource::m_Volume);
    c.Field("m_Loop", &AudioSource::m_Loop);
    c.Field("m_PlayOnEnable", &AudioSource::m_PlayOnEnable);
    // Packed data binds methods by these names, so renaming one breaks the scenes that call it.
    c.Method("Play", &AudioSource::Play);
    c.Method("Pause", &AudioSource::Pause);
    c.Method("Stop", &AudioSource::Stop);
}

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

template <class Function>
void AudioSource::ForEachVoice(Function function) const
{
    if (m_Voice)
        function(*m_Voice);
    for (const auto& voice : m_OneShots)
        function(*voice);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip)
{
    if (clip != m_Clip)
        m_Voice.reset();
    m_Clip = std::move(clip);
}

void AudioSource::Play()
{
    // Must be worked out before SetPaused clears the flag. A main voice that is playing unpaused
    // starts over.
    const bool resumes = m_Paused && m_Voice;
    SetPaused(false);
    if (resumes || !m_Clip || !IsActiveAndEnabled())
        return;
    // The old voice goes first: the new one may need the music stream that it holds.
    m_Voice.reset();
    m_Voice = Voice::Start(m_Clip, m_Loop, m_Volume);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip)
{
    if (!clip || !IsActiveAndEnabled())
        return;
    // Also resumes a paused main voice, since the flag covers all voices.
    SetPaused(false);
    m_OneShots.push_back(Voice::Start(std::move(clip), false, m_Volume));
}

void AudioSource::Pause()
{
    SetPaused(true);
}

void AudioSource::Stop()
{
    m_Voice.reset();
    m_OneShots.clear();
}

bool AudioSource::IsPlaying() const
{
    return !m_Paused && (m_Voice || !m_OneShots.empty());
}

void AudioSource::SetVolume(float volume)
{
    // Kept within 0 to 1, so 1.5 gives 1. NaN fails the comparison and gives 0.
    m_Volume = volume > 0 ? std::min(volume, 1.f) : 0;
    ForEachVoice([this](Voice& voice) { voice.SetVolume(m_Volume); });
}

Tween AudioSource::TweenVolume(float end, Seconds duration)
{
    return tween::To(this, [this] { return m_Volume; }, [this](float value) { SetVolume(value); }, end, duration);
}

void AudioSource::OnEnable()
{
    if (m_PlayOnEnable)
        Play();
}

void AudioSource::Update()
{
    if (m_Paused)
        return;
    if (m_Voice && !m_Voice->Advance(Clock::RealDelta()))
        m_Voice.reset();
    std::erase_if(m_OneShots, [](const auto& voice) { return !voice->Advance(Clock::RealDelta()); });
}

void AudioSource::OnApplicationPause(bool paused)
{
    // m_Paused is left as it is, so that voices stopped by Pause stay paused when the application
    // returns.
    ForEachVoice([&](Voice& voice) { voice.SetPaused(paused || m_Paused); });
}

void AudioSource::SetPaused(bool paused)
{
    if (std::exchange(m_Paused, paused) != paused)
        ForEachVoice([paused](Voice& voice) { voice.SetPaused(paused); });
}

} // namespace lk
