/*
 * Plays sounds in a running game and checks which of them are heard, at what volume, and when
 * their bundles are let go. Loading takes frames, so the tests put requests, stops and fades
 * before, during or after the arrival of a sound.
 */
#include "data/assets/ABMgr.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "shell/GameMgr.h"
#include "shell/SoundManager.h"
#include "support/GameTest.h"

namespace lk {

namespace {

using namespace SoundManager;

class SoundTest : public GameTest {
protected:
    // Stops the game's own music first, so the script starts from a quiet music channel. The
    // channels are found by position among the node's audio sources: 0 is the music and 2 the
    // loop.
    void Listen(const std::function<void(Player&, AudioSource& music, AudioSource& loop)>& script)
    {
        Play([&script](Player& player) {
            player.WaitUntil([] { return GameMgr::Instance && !ABMgr::IsAnyLoading(); }, "the game to start");
            StopBGM();
            const auto channels = Scene::Find("SoundManager")->GetComponents<AudioSource>();
            script(player, *channels.at(0), *channels.at(2));
        });
    }
};

// The extra frame lets a sound that has just arrived begin to play.
void Load(Player& player)
{
    player.WaitUntil([] { return !ABMgr::IsAnyLoading(); }, "the sounds");
    player.Step();
}

TEST_F(SoundTest, AnEffectRepeatsOnceThenWaitsAndOutlivesItsBundle)
{
    Listen([](Player& player, AudioSource&, AudioSource&) {
        const auto sounds = [&player] {
            StopEffect();
            PlayEffect("lock");
            Load(player);
            return EffectIsPlay();
        };
        // Two plays in quick succession are heard and the third is refused; a quarter of a second
        // later the effect may play again.
        EXPECT_TRUE(sounds());
        EXPECT_TRUE(sounds());
        EXPECT_FALSE(sounds());
        player.Wait(250ms);
        EXPECT_TRUE(sounds());

        EXPECT_TRUE(ABMgr::HasAb("s_lock"));
        PlayEffect(SoundName::Knock);
        EXPECT_FALSE(ABMgr::HasAb("s_lock"));
        EXPECT_TRUE(EffectIsPlay());
    });
}

TEST_F(SoundTest, AnEffectDoesNotTakeTheBundleFromOneThatIsStillArriving)
{
    Listen([](Player& player, AudioSource&, AudioSource&) {
        PlayEffect("lock");
        PlayEffect("lock");
        // Waits for the bundle only, not for the sound in it. The next effect then comes while
        // "lock" is still loading, and the bundle may go only once that is done.
        player.WaitUntil([] { return ABMgr::HasAb("s_lock"); }, "the sound");
        PlayEffect(SoundName::Knock);
        Load(player);
        EXPECT_FALSE(ABMgr::HasAb("s_lock"));
    });
}

TEST_F(SoundTest, FadesKeepToThePlayersVolume)
{
    Listen([](Player& player, AudioSource& music, AudioSource& loop) {
        // Out-of-range volumes are clamped: -0.3 becomes 0 and 1.5 becomes 1.
        SetBgmVolume(-0.3f);
        SetSEVolume(1.5f);
        EXPECT_EQ(SEVolume(), 1);
        SetSEVolume(0.5f);

        BgmFadeIn(1s);
        Effect2FadeIn(1s);
        player.Wait(900ms);
        EXPECT_EQ(music.Volume(), 0);
        // A straight fade would stand at 0.5 × 0.9 = 0.45, outside the tolerance, so the curve
        // runs ahead of the line.
        EXPECT_NEAR(loop.Volume(), 0.48, 0.02);

        Effect2FadeOut(2s);
        player.Wait(1s);
        // Starts a new loop halfway through the fade-out. Two seconds later the old fade would
        // have ended, so full volume shows that it was cancelled.
        PlayEffect2("Screw");
        player.Wait(2s);
        EXPECT_TRUE(Effect2IsPlay());
        EXPECT_EQ(loop.Volume(), 0.5f);
        Effect2FadeOut(100ms);
        player.Wait(200ms);
        EXPECT_FALSE(Effect2IsPlay());
    });
    // A second session shows that the volumes were saved.
    Listen([](Player&, AudioSource& music, AudioSource& loop) {
        EXPECT_EQ(music.Volume(), 0);
        EXPECT_EQ(loop.Volume(), 0.5f);
    });
}

TEST_F(SoundTest, OnlyTheLatestRequestPlays)
{
    Listen([](Player& player, AudioSource& music, AudioSource&) {
        PlayBGM("Knock");
        StopBGM();
        PlayEffect2("Screw");
        StopEffect2();
        Load(player);
        EXPECT_FALSE(music.IsPlaying() || Effect2IsPlay());

        // The second is loaded already, so it arrives first.
        PlayBGM("OpenDoor");
        PlayBGM("Knock");
        Load(player);
        EXPECT_EQ(music.Clip()->name, "Knock");

        PlayEffect2("Knock");
        Load(player);
        EXPECT_FALSE(Effect2IsPlay());

        // New music must drop a fade-out that has four seconds left and play at full volume.
        BgmFadeOut(5s);
        player.Wait(1s);
        PlayBGM("Put");
        Load(player);
        EXPECT_EQ(music.Volume(), 1);
    });
}

} // namespace

} // namespace lk
