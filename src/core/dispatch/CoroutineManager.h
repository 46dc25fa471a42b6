#pragma once

#include "core/dispatch/RoutineRunner.h"

namespace lk {

// The delayed calls and named routines of game code.
class CoroutineManager : public RoutineRunner<CoroutineManager> {
public:
    using RoutineRunner::DelayStart;
    // On the next frame, whatever the count.
    void DelayStart(Frames frames, Action action);

    static Routine Delay(Seconds delay, Action action);
    static Routine Delay(Frames frames, Action action);
};

} // namespace lk
