#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Clock.h"

#include <memory>
#include <string>

namespace lk {

struct AudioClip;

// The common sounds, each spelled as its name.
enum class SoundName {
    TouchButton,
    Check,
    Swtich,
    OpenDoor,
    OpenDrawer,
    OpenBox,
    Unlocking,
    Pickup,
    Knock,
    Screw,
    FloorDoor,
    CloseDoor,
    Put,
};

// All sound, on three channels: music, one-shot effects and a looping effect. A sound is loaded from a bundle
// of its own when it is asked for; one that is missing plays nothing.
namespace SoundManager {

void Init();

// The player's settings, from 0 to 1.
float SEVolume();
void SetSEVolume(float volume);
float BgmVolume();
void SetBgmVolume(float volume);

void GetAudioClip(const std::string& soundName, Callback<std::shared_ptr<AudioClip>> callback);

// Music that is playing already goes on.
void PlayBGM(const std::string& soundName);
void PlayBGM(SoundName sound);
void PlayBGM();
void PauseBGM();
// The music last asked for that has arrived, playing or not.
const std::string& BgmName();
void StopBGM();
void BgmFadeIn(Seconds time);
// The music is not stopped, and is back at its volume afterwards: follow it with other music.
void BgmFadeOut(Seconds time);

// Rapid repeats of one effect are dropped.
void PlayEffect(const std::string& soundName);
void PlayEffect(SoundName sound);
void ClickEffect();
// Only when no effect is playing.
void ContinuousPlayEffect(const std::string& soundName);
bool EffectIsPlay();
void StopEffect();

void PlayEffect2(const std::string& soundName);
bool Effect2IsPlay();
void StopEffect2();
void Effect2FadeIn(Seconds time);
void Effect2FadeOut(Seconds time);

} // namespace SoundManager

} // namespace lk
