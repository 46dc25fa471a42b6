/*
 * Runs two scripts in a room that holds a film, and checks the film's state, position, picture,
 * music and end callback as it is shown, paused, hidden and replaced. Both scripts get the player
 * through FindFilm and let time pass with Player::Wait, so an expected position is the sum of the
 * waits during which the film was playing.
 */
#include "puzzle/anim/VideoPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "shell/SoundManager.h"
#include "support/RoomTest.h"

namespace lk {
namespace {

using VideoPlayerTest = RoomTest;
using State = VideoPlayer::State;

const std::string kRoom = "M9Stage";

// It waits behind the stage until it is shown.
Ref<VideoPlayer> FindFilm(Player& player)
{
    return player.Find("Screen")->Find("Film")->GetComponent<VideoPlayer>();
}

// Looks at the first AudioSource on the SoundManager node, so the answer depends on the order of
// the sources there.
bool MusicPlays()
{
    return Scene::Find("SoundManager")->GetComponents<AudioSource>().at(0)->IsPlaying();
}

TEST_F(VideoPlayerTest, AFilmPlaysWhenShownHoldsPictureAndMusicWhilePausedAndEndsOnce)
{
    PlayIn(kRoom, [](Player& player) {
        const auto film = FindFilm(player);
        const auto x = [film] { return film->GetNode().AnchoredPosition().x; };
        int ends = 0;
        film->SetEnded({film, [&ends] { ++ends; }});
        EXPECT_EQ(film->Length(), 2s);
        EXPECT_EQ(film->GetState(), State::Stopped);

        film->SetActive(true);
        player.Wait(500ms);
        EXPECT_TRUE(film->IsPlaying());
        EXPECT_NEAR(film->Position().count(), 0.5, 0.05);
        EXPECT_EQ(SoundManager::BgmName(), "bgm1");
        EXPECT_TRUE(MusicPlays());

        film->Pause();
        const Seconds held = film->Position();
        const float at = x();
        player.Wait(1s);
        EXPECT_TRUE(film->IsPaused());
        EXPECT_EQ(film->Position(), held);
        EXPECT_EQ(x(), at);
        EXPECT_FALSE(MusicPlays());
        // Pauses do not add up: after this second one, a single Resume has to bring the music
        // back.
        film->Pause();
        film->Resume();
        EXPECT_TRUE(MusicPlays());

        // The paused second does not count: 0.5 s + 1.4 s = 1.9 s of 2 s. The next 300 ms carry it
        // over the end.
        player.Wait(1400ms);
        EXPECT_EQ(ends, 0) << "the film had 0.1 s to go";
        player.Wait(300ms);
        EXPECT_EQ(film->GetState(), State::Ended);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(x(), 320);
        EXPECT_FALSE(MusicPlays());
        // Resuming an ended film must not report a second end.
        film->Resume();
        player.Wait(1s);
        EXPECT_EQ(ends, 1);
    });
}

TEST_F(VideoPlayerTest, HidingAFilmStopsItWithoutAnEndAndShowingItStartsItOver)
{
    PlayIn(kRoom, [](Player& player) {
        const auto film = FindFilm(player);
        std::vector<std::string> ended;
        const auto record = [&ended, film](std::string name) {
            return Action{film, [&ended, name] { ended.push_back(name); }};
        };
        film->PlayFilm("Reel", record("Reel"));
        EXPECT_EQ(film->Position(), 0s) << "waits to be shown";
        film->SetActive(true);
        player.Wait(1s);
        film->SetActive(false);
        EXPECT_EQ(film->GetState(), State::Stopped);
        EXPECT_FALSE(MusicPlays());

        film->SetActive(true);
        EXPECT_TRUE(film->IsPlaying());
        // A full second was played before the film was hidden, so a position this low proves a
        // fresh start.
        EXPECT_LT(film->Position(), 100ms);
        player.Wait(500ms);
        film->PlayFilm("Short", record("Short"));
        EXPECT_EQ(film->Length(), 500ms);
        player.Wait(1s);
        EXPECT_EQ(film->GetState(), State::Ended);
        EXPECT_EQ(ended, std::vector<std::string>{"Short"}) << "a stopped or replaced film reports no end";
    });
}

} // namespace
} // namespace lk
