#pragma once

#include "engine/scene/Component.h"

namespace lk {

// The first scene: takes the game from its first frame, through the logo, to the game manager.
class AppLaunch : public Component {
public:
    // Runs once the player is verified and may play.
    static inline Action OnAuthenticationEnd;

private:
    void Awake() override { InitSettings(); }
    void Start() override { AuthicInit(); }

    static void InitSettings();
    void AuthicInit();
    void ShowLogo();
    Routine IEnum_MainLoad();
    Routine IEnum_Init();
    void LogEnd();
    Routine CreateGameManager();

    bool isLogoTransComplete = false;
};

} // namespace lk
