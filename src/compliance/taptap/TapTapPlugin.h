#pragma once

#include <string_view>

namespace lk {

// The plug-in "com.zentor.taptap.TapTapLogin". It answers with the native messages "AntiState" and
// "NativeLoginCallBack" to the node "Z_SDK/TapTap".
class TapTapPlugin {
public:
    virtual ~TapTapPlugin() = default;

    virtual void TapTapInit(std::string_view clientId) = 0;
    virtual void TapTapAnti(std::string_view userId) = 0;
    virtual void leaveGame() = 0;
    virtual void enterGame() = 0;
    virtual void TapTapLogin() = 0;
    virtual void GetAccessToken() = 0;
    virtual void GetCurrentProfile() = 0;
};

} // namespace lk
