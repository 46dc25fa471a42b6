#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/Clock.h"

#include <memory>

namespace lk {

// One playing of one clip, which it keeps alive. It stops when it is destroyed.
class Voice {
public:
    // The first voice opens the audio device. With none, or on a virtual clock, voices are silent.
    static std::unique_ptr<Voice> Start(std::shared_ptr<const AudioClip> clip, bool loop, float volume);

    Voice() = default;
    virtual ~Voice() = default;
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    // Once a frame while it is not paused. False when it has ended.
    virtual bool Advance(Seconds delta) = 0;
    virtual void SetVolume(float /*volume*/) {}
    virtual void SetPaused(bool /*paused*/) {}
};

} // namespace lk
