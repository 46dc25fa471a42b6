#pragma once

#include "ui/curtains/Curtain.h"

namespace lk {

// The curtain over the game view; windows stay visible above it.
class GameTransition : public Curtain {
public:
    // Always starts from clear. With a time of 0, here and below, the action runs at once.
    static void Play(Action action, Seconds time);
    // When the curtain is not up, only the action runs.
    static void Hide(Action action, Seconds time);
    // From Play until a fade-out has ended.
    static bool IsPlay();

private:
    void Awake() override { s_Instance = this; }

    static inline Ref<GameTransition> s_Instance;
};

} // namespace lk
