#pragma once

#include "engine/anim/ClipPlayer.h"

namespace lk {

// Plays the clip whose `state` its integer parameter holds, which is 0 at first. The clip starts over whenever the
// animator is enabled. A value that no clip answers to changes nothing.
class Animator : public ClipPlayer {
public:
    static void Describe(Class<Animator>& c);

    int State() const { return m_State; }
    // Setting the value it already has starts nothing, except the first time.
    void SetState(int state);
    // By the parameter's name, "state" unless scene data says otherwise.
    void SetInteger(std::string_view parameter, int state);

    // The current clip from its start.
    void Replay();

private:
    void OnEnable() override { PlayState(); }
    void PlayState();

    std::string m_Parameter = "state";
    int m_State = 0;
    bool m_WasSet = false;
};

} // namespace lk
