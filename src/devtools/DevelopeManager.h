#pragma once

#include "core/dispatch/MonoSingleton.h"
#include "devtools/log/CircleGesture.h"

namespace lk::Zentor::Develope {

// Builds the developer menu. In a developer's build it also keeps the log for the viewer, passes errors on to the
// screen and reads the keys: Escape toggles the menu, and . , / M set the speed of the game.
class DevelopeManager : public MonoSingleton<DevelopeManager> {
public:
    static constexpr MonoSingletonAttribute kAttribute{"[MonoSingelton]/[DeveloperManager]"};

    // Gets each error line as red rich text, on the main thread.
    static inline Callback<const std::string&> OnLogCallback;
    static inline bool Inited = false;
    // The menu is not built until this holds.
    static inline bool canInit = true;

    static void InitAuto();

    // In any other build the menu stays closed.
    static void Toggle();
    static void Open();
    static void Close();

private:
    static constexpr int kCirclesToShowLog = 5;

    void Awake() override;
    void Start() override { InitIfNeed(); }
    void Update() override;

    void InitIfNeed();

    std::optional<LogListener> m_LogListener;
    CircleGesture m_Gesture{kCirclesToShowLog};
};

} // namespace lk::Zentor::Develope
