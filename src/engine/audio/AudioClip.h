#pragma once

#include "engine/base/SharedBytes.h"

#include <chrono>
#include <string>

namespace lk {

// A sound, still compressed (Ogg Vorbis or WAV). Held by shared_ptr: a voice keeps its clip for as long as it plays.
struct AudioClip {
    std::string name;
    SharedBytes encoded;
    // Known without decoding, so that playback can be timed with no audio device.
    std::chrono::duration<float> length{};
};

} // namespace lk
