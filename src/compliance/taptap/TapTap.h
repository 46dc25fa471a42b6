#pragma once

#include "core/dispatch/MonoSingleton.h"

namespace lk {

class TapTapPlugin;

// Where the TapTap app is installed, its service verifies the player and limits minors in the game's place.
class TapTap : public MonoSingleton<TapTap> {
public:
    static constexpr MonoSingletonAttribute kAttribute{"Z_SDK/TapTap"};

    static void Describe(Class<TapTap>& c);

    // False off Android, on a channel that does without TapTap, and when the plug-in cannot be started.
    bool TapTapInit(std::string_view clientId);
    bool IsInit() const { return isInit; }

    // `end` runs when the service lets the player in, which may be never.
    void TapTapAnti(Action end);
    void TapTapLogin() const;
    void GetAccessToken() const;
    void GetCurrentProfile() const;

    // Native messages
    void AntiState(const std::string& state);
    void NativeLoginCallBack(const std::string& result) const;

private:
    bool StartPlugin(std::string_view clientId);
    void OnApplicationPause(bool paused) override;

    TapTapPlugin* taptaAdpter = nullptr;
    bool isInit = false;
    Action antiEndCall;
};

} // namespace lk
