#include "compliance/taptap/TapTap.h"

#include "compliance/AuthData.h"
#include "compliance/taptap/TapTapPlugin.h"
#include "core/Log.h"
#include "core/Tools.h"
#include "core/extensions/TextExtensions.h"
#include "core/platform/Platform.h"
#include "services/Plugins.h"

#include <array>

namespace lk {

namespace {

constexpr int kMayPlay = 500;
constexpr int kWindowClosed = 9002;
constexpr std::array kSkippedChannels = {"HYKB", "M4399", "MMY", "M233", "Oppo", "Vivo", "HuaWei", "Xiaomi"};

} // namespace

void TapTap::Describe(Class<TapTap>& c)
{
    c.Method("AntiState", &TapTap::AntiState);
    c.Method("NativeLoginCallBack", &TapTap::NativeLoginCallBack);
}

bool TapTap::TapTapInit(std::string_view clientId)
{
    try {
        isInit = Platform::IsAndroid() && StartPlugin(clientId);
    } catch (const std::exception& error) {
        LogWarning("初始化TapTap失败 {}", error.what());
        isInit = false;
    }
    return isInit;
}

bool TapTap::StartPlugin(std::string_view clientId)
{
    if (const std::string channel = Tools::ChannelName(); std::ranges::count(kSkippedChannels, channel) > 0) {
        Log::i("渠道[" + channel + "]跳过TapTap初始化");
        return false;
    }
    taptaAdpter = &Plugins::Get<TapTapPlugin>();
    if (clientId.empty()) {
        Log::w("== TapTap ClientID is NULL");
        return false;
    }
    taptaAdpter->TapTapInit(clientId);
    return true;
}

void TapTap::TapTapAnti(Action end)
{
    antiEndCall = std::move(end);
    if (taptaAdpter)
        taptaAdpter->TapTapAnti(Tools::GetTkID());
}

void TapTap::TapTapLogin() const
{
    if (taptaAdpter)
        taptaAdpter->TapTapLogin();
}

void TapTap::GetAccessToken() const
{
    if (taptaAdpter)
        taptaAdpter->GetAccessToken();
}

void TapTap::GetCurrentProfile() const
{
    if (taptaAdpter)
        taptaAdpter->GetCurrentProfile();
}

void TapTap::AntiState(const std::string& state)
{
    Log::i("[NativeLog]" + state);
    const int code = ParseInt(state).value_or(0);
    if (code == kMayPlay) {
        std::exchange(antiEndCall, {})();
        AuthData::SavePlaceholder();
    } else if (code == kWindowClosed) {
        TapTapAnti(antiEndCall);
    }
}

void TapTap::NativeLoginCallBack(const std::string& result) const
{
    // Any other result holds the player's tokens.
    if (result != "LoginCancel" && result != "LoginError")
        Log::i("== TapTap Login Info:***");
}

void TapTap::OnApplicationPause(bool paused)
{
    if (taptaAdpter)
        paused ? taptaAdpter->leaveGame() : taptaAdpter->enterGame();
}

} // namespace lk
