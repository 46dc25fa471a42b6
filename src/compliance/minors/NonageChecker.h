#pragma once

#include "engine/scene/Component.h"

namespace lk {

// Runs the minors' check again whenever the game returns from the background.
class NonageChecker : public Component {
public:
    // Unless there is one. It lasts to the end of the process.
    static void Create();

private:
    void OnApplicationPause(bool paused) override;

    static inline Ref<NonageChecker> instance;
};

} // namespace lk
