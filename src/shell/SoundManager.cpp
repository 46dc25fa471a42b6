/*
 * Plays music and effects on three channels, loading each clip on demand from a bundle named after
 * its sound. A play call goes through Channel::Load, which starts the clip on arrival unless the
 * channel's epoch has moved on since. The last played names and s_Awaited together decide when a
 * bundle is unloaded. Volumes come from the saved settings, which must be loaded before they are
 * read.
 */
#include "shell/SoundManager.h"

#include "data/assets/ABMgr.h"
#include "data/records/GameDataMgr.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"

#include <set>

namespace lk::SoundManager {

namespace {

using Clip = std::shared_ptr<AudioClip>;

constexpr Clock::Elapsed kRepeatGap = 200ms;

// "lock" gives "s_lock", "door" stays "door"; GetAudioClip uses the result as both bundle and
// asset name.
std::string BundleOf(const std::string& soundName)
{
    return soundName == "lock" || soundName == "switch" ? "s_" + soundName : soundName;
}

// The bundles that a clip has been asked of and has not yet come from, once for each request.
std::multiset<std::string> s_Awaited;

// Voices keep their clips, so whatever is sounding plays on.
void Release(const std::string& soundName)
{
    // Unloading now would take the bundle from under a load that still waits for it.
    if (!s_Awaited.contains(BundleOf(soundName)))
        ABMgr::Unload(BundleOf(soundName), true);
}

// Callbacks capture the channel's address, so it must not move; the static Mixer holds all three
// in place.
struct Channel {
    void ReleaseBundle() const { Release(lastPlayName); }

    void CancelLoads() { ++epoch; }

    void Load(const std::string& soundName, std::function<void(const Clip&)> play)
    {
        const auto request = s_Awaited.insert(BundleOf(soundName));
        const auto arrive = [this, soundName, play, request, asked = epoch](const Clip& clip) {
            // Erases by iterator, so just this request is counted off. With two requests for one
            // bundle, the first arrival leaves one entry and the bundle stays.
            s_Awaited.erase(request);
            if (clip && asked == epoch)
                play(clip);
            // The channel is on another sound by now, so the bundle that Release had to spare
            // during the load can go.
            if (soundName != lastPlayName)
                Release(soundName);
        };
        GetAudioClip(soundName, {source, arrive});
    }

    // Compares names, since a reloaded sound may be a different clip object.
    bool Holds(const AudioClip& clip) const { return source->Clip() && source->Clip()->name == clip.name; }

    void Restart(const Clip& clip) const
    {
        source->Stop();
        source->SetClip(clip);
        source->Play();
    }

    void Stop()
    {
        // Without this, a clip still loading would start after the stop.
        CancelLoads();
        source->Stop();
    }

    // Between two shares of the saved volume, which is where the channel stands again afterwards.
    void Fade(float from, float to, Seconds time, Action then = {}) const
    {
        tween::Kill(source);
        // Reads the saved volume at each step, so a changed setting counts during the fade. From 1
        // to 0 with 0.5 saved, t = 0.5 gives 0.25.
        const auto apply = [this, from, to](float t) { source->SetVolume(std::lerp(from, to, t) * savedVolume()); };
        apply(0);
        tween::Drive(source, time, [apply] { return apply; }).OnComplete({source, [this, then] {
                                                                              RestoreVolume();
                                                                              then();
                                                                          }});
    }

    void RestoreVolume() const { source->SetVolume(savedVolume()); }

    float (*savedVolume)();
    Ref<AudioSource> source;
    std::string lastPlayName;
    // A clip that was asked for in an earlier epoch is no longer wanted.
    int epoch = 0;
};

struct Mixer {
    Mixer()
    {
        const Ref<Node> node = Node::Create("SoundManager");
        Scene::KeepAcrossScenes(node);
        for (Channel* channel : {&m_ASBGM, &m_ASEffect, &m_ASEffect2}) {
            channel->source = node->AddComponent<AudioSource>();
            // Only m_ASEffect does not loop, as it plays one-shots.
            channel->source->SetLoop(channel != &m_ASEffect);
        }
    }

    // False for a repeat that comes too soon after the last repeat, on either effect channel.
    bool Admit(Channel& channel, const std::string& soundName)
    {
        // A new name passes without setting lastPlayTime. With no recent repeat, a new sound at
        // 10.00 s and its repeat at 10.05 s both pass; another at 10.20 s is refused, only 150 ms
        // after that repeat.
        if (soundName != channel.lastPlayName) {
            channel.ReleaseBundle();
            channel.lastPlayName = soundName;
            return true;
        }
        if (Clock::RealTime() - lastPlayTime <= kRepeatGap)
            return false;
        lastPlayTime = Clock::RealTime();
        return true;
    }

    Channel m_ASBGM{.savedVolume = BgmVolume};
    Channel m_ASEffect{.savedVolume = SEVolume};
    Channel m_ASEffect2{.savedVolume = SEVolume};
    Clock::Elapsed lastPlayTime{0};
};

Mixer& Channels()
{
    // Built on first use, so no node is created before main.
    static Mixer mixer;
    return mixer;
}

} // namespace

void Init()
{
    for (const Channel* channel : {&Channels().m_ASBGM, &Channels().m_ASEffect, &Channels().m_ASEffect2})
        channel->RestoreVolume();
}

float SEVolume()
{
    return GameDataMgr::_SettingUserData->SEVolume();
}

void SetSEVolume(float volume)
{
    GameDataMgr::_SettingUserData->SetSEVolume(std::clamp(volume, 0.f, 1.f));
    Channels().m_ASEffect.RestoreVolume();
    Channels().m_ASEffect2.RestoreVolume();
}

float BgmVolume()
{
    return GameDataMgr::_SettingUserData->BGMVolume();
}

void SetBgmVolume(float volume)
{
    GameDataMgr::_SettingUserData->SetBGMVolume(std::clamp(volume, 0.f, 1.f));
    Channels().m_ASBGM.RestoreVolume();
}

void GetAudioClip(const std::string& soundName, Callback<Clip> callback)
{
    // Still answers, with null, so that Load can count its request off.
    if (soundName.empty())
        callback(nullptr);
    else
        ABMgr::LoadAssetAsync<AudioClip>(BundleOf(soundName), BundleOf(soundName), std::move(callback));
}

void PlayBGM(const std::string& soundName)
{
    if (soundName.empty())
        return;
    Channel& bgm = Channels().m_ASBGM;
    if (soundName != bgm.lastPlayName)
        bgm.ReleaseBundle();
    // The last request wins: if B is asked for before A arrives, A's epoch is stale and only B
    // plays.
    bgm.CancelLoads();
    bgm.Load(soundName, [&bgm, soundName](const Clip& clip) {
        // Set on arrival, so BgmName gives the earlier track until then, and a failed load leaves
        // it unchanged.
        bgm.lastPlayName = soundName;
        LogInfo("当前Bgm {}", bgm.source->Volume());
        if (bgm.source->IsPlaying() && bgm.Holds(*clip))
            return;
        tween::Complete(bgm.source);
        bgm.Restart(clip);
    });
}

void PlayBGM(SoundName sound)
{
    PlayBGM(std::string(EnumName(sound)));
}

void PlayBGM()
{
    Channels().m_ASBGM.source->Play();
}

const std::string& BgmName()
{
    return Channels().m_ASBGM.lastPlayName;
}

void PauseBGM()
{
    Channels().m_ASBGM.source->Pause();
}

void StopBGM()
{
    Channels().m_ASBGM.Stop();
}

void BgmFadeIn(Seconds time)
{
    Channels().m_ASBGM.Fade(0, 1, time);
}

void BgmFadeOut(Seconds time)
{
    // Does not stop the source; a caller that wants silence after the fade must stop or pause the
    // music itself.
    Channels().m_ASBGM.Fade(1, 0, time);
}

void PlayEffect(const std::string& soundName)
{
    Channel& effect = Channels().m_ASEffect;
    // Earlier loads are not cancelled, so several effects requested in quick succession can all
    // sound.
    if (Channels().Admit(effect, soundName))
        effect.Load(soundName, [&effect](const Clip& clip) { effect.source->PlayOneShot(clip); });
}

void PlayEffect(SoundName sound)
{
    PlayEffect(std::string(EnumName(sound)));
}

void ClickEffect()
{
    PlayEffect(SoundName::TouchButton);
}

void ContinuousPlayEffect(const std::string& soundName)
{
    // Holds back while the channel plays any effect, not just this one.
    if (!EffectIsPlay())
        PlayEffect(soundName);
}

bool EffectIsPlay()
{
    return Channels().m_ASEffect.source->IsPlaying();
}

void StopEffect()
{
    Channels().m_ASEffect.Stop();
}

void PlayEffect2(const std::string& soundName)
{
    Channel& loop = Channels().m_ASEffect2;
    // Must be read before Admit, which overwrites lastPlayName and would make this true for every
    // sound.
    const bool isRepeat = soundName == loop.lastPlayName;
    if (!Channels().Admit(loop, soundName))
        return;
    loop.CancelLoads();
    loop.Load(soundName, [&loop, isRepeat](const Clip& clip) {
        // A newly requested loop is skipped when the music channel already holds that clip; a
        // repeat is let through.
        if (!isRepeat && Channels().m_ASBGM.Holds(*clip))
            return;
        // A fade-out still running would stop the new sound at its end, so it is killed and the
        // volume restored by hand.
        tween::Kill(loop.source);
        loop.RestoreVolume();
        loop.Restart(clip);
    });
}

bool Effect2IsPlay()
{
    return Channels().m_ASEffect2.source->IsPlaying();
}

void StopEffect2()
{
    Channels().m_ASEffect2.Stop();
}

void Effect2FadeIn(Seconds time)
{
    Channels().m_ASEffect2.Fade(0, 1, time);
}

void Effect2FadeOut(Seconds time)
{
    // Stops the source directly, because Channel::Stop would also cancel a loop requested during
    // the fade.
    Channels().m_ASEffect2.Fade(1, 0, time, [] { Channels().m_ASEffect2.source->Stop(); });
}

} // namespace lk::SoundManager
