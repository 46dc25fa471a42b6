#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lk {

class NativeBridge;

// What the core services need from later layers. The application connects each at start-up.
struct CoreHooks {
    // AndroidJavaClassMgr::Instance
    std::function<NativeBridge&()> bridge;
    // LanguageMgr::GetText
    std::function<std::string(std::string_view id)> getText;
    // TalkingDataGA::GetDeviceId
    std::function<std::string()> analyticsDeviceId;
    // Stores the handler as ZSDK's OnAlertCallBack.
    std::function<void(std::function<void(std::string_view buttonId)> handler)> setAlertCallBack;
    // OPPOAdsMgr::jumpLeisureSubject, in a build that has it.
    std::function<void()> jumpLeisureSubject;

    static CoreHooks& Get();
    // The connected bridge, or one that gives the defaults.
    static NativeBridge& Bridge();
};

} // namespace lk
