#include "engine/audio/Voice.h"

#include "engine/base/Logging.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <bitset>
#include <filesystem>
#include <future>

namespace lk {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;
// A clip this long is decoded as it plays, not beforehand.
constexpr Seconds kStreamedLength = 10s;

int MixerVolume(float volume)
{
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

SDL_RWops* Reader(const AudioClip& clip)
{
    return SDL_RWFromConstMem(clip.encoded.bytes.data(), static_cast<int>(clip.encoded.bytes.size()));
}

void ReportDamaged(const AudioClip& clip)
{
    LogError("The sound \"{}\" is damaged: {}", clip.name, SDL_GetError());
}

// The open audio device, and which of the mixer's outputs are taken. Its voices keep it open.
struct Device {
    Device()
    {
        // ALSA fills the terminal with complaints when it is tried on a machine with no sound card.
        if (std::error_code ignored; !std::filesystem::exists("/dev/snd", ignored))
            SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio,pipewire");
        // Left to first use, the decoder would be loaded by several threads at once.
        Mix_Init(MIX_INIT_OGG);
        open = Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) == 0;
        if (open)
            Mix_AllocateChannels(kChannels);
        else
            LogInfo("Playing without sound: {}", SDL_GetError());
    }

    ~Device()
    {
        if (open)
            Mix_CloseAudio();
        Mix_Quit();
    }

    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    bool open = false;
    bool streamTaken = false;
    std::bitset<kChannels> channelsTaken;
};

class SilentVoice : public Voice {
public:
    SilentVoice(Seconds length, bool loop)
        : m_Left(length)
        , m_Loop(loop)
    {
    }

    bool Advance(Seconds delta) override { return m_Loop || (m_Left -= delta) > 0s; }

private:
    Seconds m_Left;
    bool m_Loop;
};

// Music: the mixer decodes it bit by bit on the audio thread. There is one such stream.
class StreamedVoice : public Voice {
public:
    StreamedVoice(std::shared_ptr<Device> device, std::shared_ptr<const AudioClip> clip, bool loop, float volume)
        : m_Device(std::move(device))
        , m_Clip(std::move(clip))
        , m_Music(Mix_LoadMUS_RW(Reader(*m_Clip), 1), Mix_FreeMusic)
    {
        m_Device->streamTaken = true;
        Mix_VolumeMusic(MixerVolume(volume));
        if (!m_Music || Mix_PlayMusic(m_Music.get(), loop ? -1 : 0) != 0)
            ReportDamaged(*m_Clip);
    }

    ~StreamedVoice() override
    {
        Mix_HaltMusic();
        m_Device->streamTaken = false;
    }

    bool Advance(Seconds) override { return Mix_PlayingMusic(); }
    void SetVolume(float volume) override { Mix_VolumeMusic(MixerVolume(volume)); }
    void SetPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }

private:
    std::shared_ptr<Device> m_Device;
    std::shared_ptr<const AudioClip> m_Clip;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> m_Music;
};

// An effect: decoded whole on another thread, and started in the first frame that finds it ready.
class SampledVoice : public Voice {
public:
    SampledVoice(std::shared_ptr<Device> device, std::shared_ptr<const AudioClip> clip, bool loop, float volume)
        : m_Device(std::move(device))
        , m_Decoding(std::async(std::launch::async, Decode, std::move(clip)))
        , m_Loop(loop)
    {
        while (m_Device->channelsTaken.test(m_Channel))
            ++m_Channel;
        m_Device->channelsTaken.set(m_Channel);
        Mix_Volume(m_Channel, MixerVolume(volume));
    }

    ~SampledVoice() override
    {
        Mix_HaltChannel(m_Channel);
        m_Device->channelsTaken.reset(m_Channel);
    }

    bool Advance(Seconds) override
    {
        if (!m_Decoding.valid())
            return Mix_Playing(m_Channel);
        if (m_Decoding.wait_for(0s) != std::future_status::ready)
            return true;
        m_Samples = m_Decoding.get();
        return m_Samples && Mix_PlayChannel(m_Channel, m_Samples.get(), m_Loop ? -1 : 0) >= 0;
    }

    void SetVolume(float volume) override { Mix_Volume(m_Channel, MixerVolume(volume)); }
    void SetPaused(bool paused) override { paused ? Mix_Pause(m_Channel) : Mix_Resume(m_Channel); }

private:
    using Samples = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    static Samples Decode(const std::shared_ptr<const AudioClip>& clip)
    {
        Samples samples(Mix_LoadWAV_RW(Reader(*clip), 1), Mix_FreeChunk);
        if (!samples)
            ReportDamaged(*clip);
        // The thread ends here, and SDL would keep its error text.
        SDL_TLSCleanup();
        return samples;
    }

    std::shared_ptr<Device> m_Device;
    std::future<Samples> m_Decoding;
    Samples m_Samples{nullptr, Mix_FreeChunk};
    int m_Channel = 0;
    bool m_Loop;
};

} // namespace

std::unique_ptr<Voice> Voice::Start(std::shared_ptr<const AudioClip> clip, bool loop, float volume)
{
    if (!Clock::IsVirtual()) {
        static const auto device = std::make_shared<Device>();
        if (device->open && clip->length >= kStreamedLength && !device->streamTaken)
            return std::make_unique<StreamedVoice>(device, std::move(clip), loop, volume);
        if (device->open && !device->channelsTaken.all())
            return std::make_unique<SampledVoice>(device, std::move(clip), loop, volume);
    }
    return std::make_unique<SilentVoice>(clip->length, loop);
}

} // namespace lk
