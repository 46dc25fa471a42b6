#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace lk {

class Voice;

// One channel of sound: a clip of its own that can loop and pause, and any number of one-shots over it.
// It plays only while it is active and enabled. With no audio device all of it still takes its time, silently.
class AudioSource : public Component {
public:
    static void Describe(Class<AudioSource>& c);

    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return m_Clip; }
    // Another clip stops the one that was playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool Loops() const { return m_Loop; }
    // Counts from the next time the clip starts.
    void SetLoop(bool loop) { m_Loop = loop; }

    // Goes on after Pause; otherwise starts the clip from its beginning.
    void Play();
    void PlayOneShot(std::shared_ptr<AudioClip> clip);
    // These three take in the one-shots.
    void Pause();
    void Stop();
    bool IsPlaying() const;

    // From 0 to 1.
    float Volume() const { return m_Volume; }
    void SetVolume(float volume);
    Tween TweenVolume(float end, Seconds duration);

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { Stop(); }
    void OnApplicationPause(bool paused) override;

    void SetPaused(bool paused);
    template <class Function>
    void ForEachVoice(Function function) const;

    std::shared_ptr<AudioClip> m_Clip;
    float m_Volume = 1;
    bool m_Loop = false;
    bool m_PlayOnEnable = false;

    bool m_Paused = false;
    std::unique_ptr<Voice> m_Voice;
    std::vector<std::unique_ptr<Voice>> m_OneShots;
};

} // namespace lk
