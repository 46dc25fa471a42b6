/*
 * Checks playback in two ways. On the virtual clock, silent clips show how long a source counts as
 * playing. With SDL writing its output to a file, clips of constant level show what was mixed,
 * because the levels of sounds heard together simply add up.
 */
#include "engine/audio/AudioSource.h"

#include "bot/TempFolder.h"
#include "engine/Register.h"
#include "engine/base/Files.h"
#include "engine/scene/Frame.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>

namespace lk {
namespace {

// Has a length but no sound data, which is enough where time alone is tested.
std::shared_ptr<AudioClip> Silence(Seconds length)
{
    return std::make_shared<AudioClip>(AudioClip{.length = length});
}

// A WAV file that holds one level throughout, so that the output shows which sounds were mixed and how loud.
std::shared_ptr<AudioClip> Level(std::int16_t level, Seconds length)
{
    constexpr std::uint32_t rate = 44100;
    const auto samples = static_cast<std::uint32_t>(rate * length.count());
    std::string wav;
    // Writes the bytes of each value in the order given, so the type of an argument decides the
    // width of its field: 16u takes four bytes and std::uint16_t two.
    const auto put = [&](auto... values) { (wav.append(reinterpret_cast<char*>(&values), sizeof(values)), ...); };
    wav += "RIFF";
    // A sample takes 2 bytes. The size in the header counts what follows it: 36 bytes of headers
    // and then the samples.
    put(36 + 2 * samples);
    wav += "WAVEfmt ";
    put(16u, std::uint16_t{1}, std::uint16_t{1}, rate, 2 * rate, std::uint16_t{2}, std::uint16_t{16});
    wav += "data";
    put(2 * samples);
    for (std::uint32_t i = 0; i < samples; ++i)
        put(level);
    return std::make_shared<AudioClip>(AudioClip{"level", SharedBytes::Own(wav), length});
}

class Audio : public testing::Test {
protected:
    Audio() { RegisterEngine(ClassRegistry::Instance()); }

    Ref<AudioSource> m_Source = Node::Create("Speaker")->AddComponent<AudioSource>();
};

TEST_F(Audio, WithNoDeviceSoundsStillTakeTheirTime)
{
    Clock::MakeVirtual({}, {});
    const auto playingAfter = [this](Seconds time) {
        Frame::Step(time);
        return m_Source->IsPlaying();
    };

    // Effects overlap instead of queueing: after 1.9 seconds the longer one still plays, and at
    // 2.1 both are over.
    m_Source->PlayOneShot(Silence(2s));
    m_Source->PlayOneShot(Silence(500ms));
    EXPECT_TRUE(playingAfter(1900ms));
    EXPECT_FALSE(playingAfter(200ms));

    m_Source->SetClip(Silence(1s));
    m_Source->Play();
    EXPECT_TRUE(playingAfter(600ms));
    // The pause keeps the position. 0.6 seconds before it and 0.3 after make 0.9 of the clip's one
    // second, and another 0.2 ends it.
    m_Source->Pause();
    EXPECT_FALSE(playingAfter(10s));
    m_Source->Play();
    EXPECT_TRUE(playingAfter(300ms));
    EXPECT_FALSE(playingAfter(200ms));

    m_Source->SetLoop(true);
    m_Source->Play();
    EXPECT_TRUE(playingAfter(10s));
    m_Source->SetActive(false);
    EXPECT_FALSE(playingAfter(0s));
}

TEST_F(Audio, MusicAndOverlappingEffectsAreMixedAtTheirVolumes)
{
    const TempFolder folder;
    const std::filesystem::path output = folder / "mixed.raw";
    // The disk driver of SDL writes the mixed samples to the named file. Both variables must be
    // set before the first sound opens the device.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    // Looks at the newest sample for up to 500 frames. The sleep is needed because SDL mixes on
    // its own thread in real time, and a tolerance of 20 still tells the 200 of the quieter effect
    // from silence.
    const auto comesTo = [&](int level) {
        for (int frame = 0; frame < 500; ++frame) {
            Frame::Step(10ms);
            std::this_thread::sleep_for(10ms);
            const std::string mixed = ReadWholeFile(output).value_or("");
            std::int16_t last = 0;
            // Until the driver has written a whole sample, the level counts as 0.
            if (mixed.size() >= sizeof(last))
                std::memcpy(&last, &mixed[mixed.size() - sizeof(last)], sizeof(last));
            if (std::abs(last - level) < 20)
                return true;
        }
        return false;
    };

    m_Source->SetClip(Level(8000, 20s));
    m_Source->Play();
    EXPECT_TRUE(comesTo(8000));
    m_Source->TweenVolume(0.5f, 50ms);
    EXPECT_TRUE(comesTo(4000));

    const Ref<AudioSource> effects = Node::Create("Effects")->AddComponent<AudioSource>();
    effects->PlayOneShot(Level(1000, 1s));
    effects->PlayOneShot(Level(200, 1s));
    // Half of 8000 for the music, plus 1000 and 200 for the effects.
    EXPECT_TRUE(comesTo(5200));
    Frame::SetPaused(true);
    EXPECT_TRUE(comesTo(0));
    Frame::SetPaused(false);
    // The effects are held during the pause and heard again after it. Once they have ended, the
    // music's 4000 remains.
    EXPECT_TRUE(comesTo(5200));
    EXPECT_TRUE(comesTo(4000));
    Frame::Step(10ms);
    EXPECT_FALSE(effects->IsPlaying());
}

} // namespace
} // namespace lk
