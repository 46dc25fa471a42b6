#include "engine/audio/Voice.h"

#include "engine/base/Logging.h"
#include "engine/system/LateLibrary.h"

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

// The mixer's functions, looked up when the first sound needs them.
struct Mixer {
    Mixer()
    {
        Find(init, "Mix_Init");
        Find(quit, "Mix_Quit");
        Find(openAudio, "Mix_OpenAudio");
        Find(closeAudio, "Mix_CloseAudio");
        Find(allocateChannels, "Mix_AllocateChannels");
        Find(loadMUS, "Mix_LoadMUS_RW");
        Find(freeMusic, "Mix_FreeMusic");
        Find(volumeMusic, "Mix_VolumeMusic");
        Find(playMusic, "Mix_PlayMusic");
        Find(haltMusic, "Mix_HaltMusic");
        Find(playingMusic, "Mix_PlayingMusic");
        Find(pauseMusic, "Mix_PauseMusic");
        Find(resumeMusic, "Mix_ResumeMusic");
        Find(volume, "Mix_Volume");
        Find(haltChannel, "Mix_HaltChannel");
        Find(playing, "Mix_Playing");
        Find(playChannel, "Mix_PlayChannel");
        Find(loadWAV, "Mix_LoadWAV_RW");
        Find(freeChunk, "Mix_FreeChunk");
        Find(pause, "Mix_Pause");
        Find(resume, "Mix_Resume");
    }

    decltype(Mix_Init)* init;
    decltype(Mix_Quit)* quit;
    decltype(Mix_OpenAudio)* openAudio;
    decltype(Mix_CloseAudio)* closeAudio;
    decltype(Mix_AllocateChannels)* allocateChannels;
    decltype(Mix_LoadMUS_RW)* loadMUS;
    decltype(Mix_FreeMusic)* freeMusic;
    decltype(Mix_VolumeMusic)* volumeMusic;
    decltype(Mix_PlayMusic)* playMusic;
    decltype(Mix_HaltMusic)* haltMusic;
    decltype(Mix_PlayingMusic)* playingMusic;
    decltype(Mix_PauseMusic)* pauseMusic;
    decltype(Mix_ResumeMusic)* resumeMusic;
    decltype(Mix_Volume)* volume;
    decltype(Mix_HaltChannel)* haltChannel;
    decltype(Mix_Playing)* playing;
    decltype(Mix_PlayChannel)* playChannel;
    decltype(Mix_LoadWAV_RW)* loadWAV;
    decltype(Mix_FreeChunk)* freeChunk;
    decltype(Mix_Pause)* pause;
    decltype(Mix_Resume)* resume;

private:
    template <class Function>
    static void Find(Function*& function, const char* name)
    {
        function = LateLibrary::Sound().Find<Function>(name);
    }
};

const Mixer& Lib()
{
    static const Mixer mixer;
    return mixer;
}

template <auto Mixer::* Free>
struct FreeWith {
    void operator()(auto* pointer) const { (Lib().*Free)(pointer); }
};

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
        try {
            Lib();
        } catch (const std::runtime_error& error) {
            LogError("Playing without sound: {}", error.what());
            return;
        }
        // Left to first use, the decoder would be loaded by several threads at once.
        Lib().init(MIX_INIT_OGG);
        started = true;
        open = Lib().openAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) == 0;
        if (open)
            Lib().allocateChannels(kChannels);
        else
            LogInfo("Playing without sound: {}", SDL_GetError());
    }

    ~Device()
    {
        if (open)
            Lib().closeAudio();
        if (started)
            Lib().quit();
    }

    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    bool started = false;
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
        , m_Music(Lib().loadMUS(Reader(*m_Clip), 1))
    {
        m_Device->streamTaken = true;
        Lib().volumeMusic(MixerVolume(volume));
        if (!m_Music || Lib().playMusic(m_Music.get(), loop ? -1 : 0) != 0)
            ReportDamaged(*m_Clip);
    }

    ~StreamedVoice() override
    {
        Lib().haltMusic();
        m_Device->streamTaken = false;
    }

    bool Advance(Seconds) override { return Lib().playingMusic(); }
    void SetVolume(float volume) override { Lib().volumeMusic(MixerVolume(volume)); }
    void SetPaused(bool paused) override { paused ? Lib().pauseMusic() : Lib().resumeMusic(); }

private:
    std::shared_ptr<Device> m_Device;
    std::shared_ptr<const AudioClip> m_Clip;
    std::unique_ptr<Mix_Music, FreeWith<&Mixer::freeMusic>> m_Music;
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
        Lib().volume(m_Channel, MixerVolume(volume));
    }

    ~SampledVoice() override
    {
        Lib().haltChannel(m_Channel);
        m_Device->channelsTaken.reset(m_Channel);
    }

    bool Advance(Seconds) override
    {
        if (!m_Decoding.valid())
            return Lib().playing(m_Channel);
        if (m_Decoding.wait_for(0s) != std::future_status::ready)
            return true;
        m_Samples = m_Decoding.get();
        return m_Samples && Lib().playChannel(m_Channel, m_Samples.get(), m_Loop ? -1 : 0) >= 0;
    }

    void SetVolume(float volume) override { Lib().volume(m_Channel, MixerVolume(volume)); }
    void SetPaused(bool paused) override { paused ? Lib().pause(m_Channel) : Lib().resume(m_Channel); }

private:
    using Samples = std::unique_ptr<Mix_Chunk, FreeWith<&Mixer::freeChunk>>;

    static Samples Decode(const std::shared_ptr<const AudioClip>& clip)
    {
        Samples samples(Lib().loadWAV(Reader(*clip), 1));
        if (!samples)
            ReportDamaged(*clip);
        // The thread ends here, and SDL would keep its error text.
        SDL_TLSCleanup();
        return samples;
    }

    std::shared_ptr<Device> m_Device;
    std::future<Samples> m_Decoding;
    Samples m_Samples{nullptr};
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
