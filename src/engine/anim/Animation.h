#pragma once

#include "engine/anim/ClipPlayer.h"

namespace lk {

// Plays clips when told to. The first is its default clip. Being disabled stops it.
class Animation : public ClipPlayer {
public:
    static void Describe(Class<Animation>& c);

    using ClipPlayer::Play;
    // The default clip, from where its time stands; from the start once it has ended.
    void Play();

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    bool m_AutoPlay = false;
};

} // namespace lk
