#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Clock.h"

#include <optional>

// The frame loop, without a window: whoever owns the process calls Step, and then draws if it wants to.
namespace lk::Frame {

// The places in a frame where a system can do its work, in order. Components start before Input and again
// before each later step that follows script code, so Start always precedes a component's first Update.
enum class Phase {
    Input,     // finished loads and requests report, pointer and key events are dispatched
    Physics,   // then: Update, delayed calls, routines
    Animation, // clips and tweens; then: LateUpdate
    Layout,    // then: end-of-frame routines, destruction
    End,       // the frame's changes are complete
};

// The hook runs every frame from now on, after those added before it, until its owner is gone.
void On(Phase phase, Action hook);

void Step(Seconds realDelta);

// The window was minimised or restored: tells every active component.
void SetPaused(bool paused);

// Asks whoever runs the loop to end the process, in good order, after this frame. Any thread may ask.
void RequestQuit(int exitCode = 0);
std::optional<int> QuitRequest();

// How many frames a second the window aims for.
int TargetRate();
void SetTargetRate(int framesPerSecond);

} // namespace lk::Frame
