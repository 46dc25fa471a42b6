#pragma once

#include "scene/GameBase.h"

namespace lk {

class ClipPlayer;

// Plays a film: one clip of the clip player on its node, a keyframed scene like any other, together with the film's
// music on the music channel. It starts the film from its beginning whenever it becomes active, and ends it once, on
// its last frame. Pausing holds picture and music together; being deactivated stops both. The film's clip events
// reach this object, so they may call the shortcuts of `GameBase`.
class VideoPlayer : public GameBase {
public:
    static void Describe(Class<VideoPlayer>& c);

    enum class State { Stopped, Playing, Paused, Ended };

    // From its start: now when the player is active, else when it next becomes active. The action runs once, at the
    // film's end, and not if it is stopped or replaced first.
    void PlayFilm(const std::string& film, Action ended = {});
    // Runs at the end of the film that plays now or next.
    void SetEnded(Action ended) { m_Ended = std::move(ended); }

    void Pause();
    // Goes on from where it was paused; a film that is not paused is left as it is.
    void Resume();
    // Leaves the picture where it stands. No end is reported.
    void Stop();

    State GetState() const { return m_State; }
    bool IsPlaying() const { return m_State == State::Playing; }
    bool IsPaused() const { return m_State == State::Paused; }
    const std::string& Film() const { return m_Film; }
    // Of the film that plays or would play; zero when there is none.
    Seconds Length() const;
    Seconds Position() const;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Begin();
    bool HoldsMusic() const;
    ClipPlayer* Player() const;

    // By default the clip player on the same node.
    mutable Ref<ClipPlayer> m_Player;
    // The clip, by name; the first one when empty.
    std::string m_Film;
    std::string m_Music;
    bool m_PlayOnEnable = true;

    State m_State = State::Stopped;
    Action m_Ended;
};

} // namespace lk
