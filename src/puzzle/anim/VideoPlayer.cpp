/*
 * Runs a film as a small state machine over a clip player, with the music following along. Begin
 * starts the clip and the music, Pause and Resume switch the clip's speed between 0 and 1, and
 * Update notices the end by polling. Stop brings the state, speed and end action back to rest, and
 * PlayFilm calls it before it sets up the next film. The music is paused, resumed or stopped only
 * while the channel still holds this film's track.
 */
#include "puzzle/anim/VideoPlayer.h"

#include "engine/anim/ClipPlayer.h"
#include "shell/SoundManager.h"

#include <algorithm>

namespace lk {

void VideoPlayer::Describe(Class<VideoPlayer>& c)
{
    c.Field("m_Player", &VideoPlayer::m_Player);
    c.Field("m_Film", &VideoPlayer::m_Film);
    c.Field("m_Music", &VideoPlayer::m_Music);
    c.Field("m_PlayOnEnable", &VideoPlayer::m_PlayOnEnable);
    c.Method("PlayFilm", [](VideoPlayer& player, const std::string& film) { player.PlayFilm(film); });
    c.Method("Pause", &VideoPlayer::Pause);
    c.Method("Resume", &VideoPlayer::Resume);
    c.Method("Stop", &VideoPlayer::Stop);
}

void VideoPlayer::Awake()
{
    if (!Player())
        LogError("{} has no clips to play", GetNode().Path());
}

ClipPlayer* VideoPlayer::Player() const
{
    // Looked up on first use and then kept, so methods that call this work before Awake as well.
    if (!m_Player)
        m_Player = GetComponent<ClipPlayer>();
    return m_Player ? &*m_Player : nullptr;
}

void VideoPlayer::OnEnable()
{
    // OnDisable resets the state, so Playing here means that PlayFilm was called while the player
    // was inactive. Such a film starts even with m_PlayOnEnable off.
    if (m_PlayOnEnable || m_State == State::Playing || m_State == State::Paused)
        Begin();
}

void VideoPlayer::OnDisable()
{
    Stop();
}

void VideoPlayer::PlayFilm(const std::string& film, Action ended)
{
    // Stop comes first because it clears m_Ended: after the assignment below it would drop the new
    // action.
    Stop();
    m_Film = film;
    m_Ended = std::move(ended);
    if (IsActiveAndEnabled())
        Begin();
    else
        m_State = State::Playing;
}

void VideoPlayer::Begin()
{
    if (!Player())
        return;
    m_Player->SetSpeed(1);
    if (m_Film.empty()) {
        if (const Clip* first = m_Player->CurrentClip())
            m_Film = first->name;
    }
    m_Player->Play(m_Film);
    // If the clip did not start, the state is Stopped, so no music begins and Update reports no
    // end.
    m_State = m_Player->IsPlaying() ? State::Playing : State::Stopped;
    if (m_State == State::Playing && !m_Music.empty())
        SoundManager::PlayBGM(m_Music);
}

void VideoPlayer::Pause()
{
    if (m_State != State::Playing || !m_Player)
        return;
    m_Player->SetSpeed(0);
    m_State = State::Paused;
    if (HoldsMusic())
        SoundManager::PauseBGM();
}

void VideoPlayer::Resume()
{
    if (m_State != State::Paused || !m_Player)
        return;
    m_Player->SetSpeed(1);
    m_State = State::Playing;
    if (HoldsMusic())
        SoundManager::PlayBGM();
}

void VideoPlayer::Stop()
{
    const bool wasOn = m_State == State::Playing || m_State == State::Paused;
    m_State = State::Stopped;
    m_Ended = {};
    if (!m_Player)
        return;
    // A paused film left the speed at 0, so it is put back even when there is nothing to stop.
    m_Player->SetSpeed(1);
    if (!wasOn)
        return;
    m_Player->Stop();
    if (HoldsMusic())
        SoundManager::StopBGM();
}

// The clip player advances after Update, so a film that reached its last frame is seen to end in the next frame.
void VideoPlayer::Update()
{
    if (m_State != State::Playing || !m_Player || m_Player->IsPlaying())
        return;
    // The state is changed first and the action is taken out of m_Ended before it runs, so it may
    // call PlayFilm or SetEnded without losing what it sets.
    m_State = State::Ended;
    if (HoldsMusic())
        SoundManager::StopBGM();
    std::exchange(m_Ended, {})();
}

Seconds VideoPlayer::Length() const
{
    if (!Player())
        return 0s;
    const auto& clips = m_Player->Clips();
    // Without a name the first clip counts. An empty list or an unknown name gives the end, and so
    // zero.
    const auto film = m_Film.empty() ? clips.begin() : std::ranges::find(clips, m_Film, &Clip::name);
    return film == clips.end() ? 0s : film->Length();
}

Seconds VideoPlayer::Position() const
{
    return m_Player && m_State != State::Stopped ? m_Player->Time() : 0s;
}

bool VideoPlayer::HoldsMusic() const
{
    // Other music may have taken the channel since the film began, and that must be left alone.
    return !m_Music.empty() && SoundManager::BgmName() == m_Music;
}

} // namespace lk
