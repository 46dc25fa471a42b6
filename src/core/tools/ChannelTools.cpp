/*
 * Works out the channel the game runs in and answers yes-or-no questions about it. Channel()
 * settles it from the name in ZSDKSetting, or failing that through GetChannel(), and keeps the
 * result in channelID. SetChannelID() overwrites that result, and the Is... checks on channels
 * read it through Channel().
 */
#include "core/CoreHooks.h"
#include "core/Tools.h"
#include "core/extensions/TextExtensions.h"
#include "core/platform/BuildSetting.h"
#include "core/platform/NativeBridge.h"
#include "core/platform/ZSDKSetting.h"
#include "engine/base/Logging.h"

namespace lk::Tools {

namespace {

using enum ChannelID;

// A mark that starts with a point is looked for inside the package name; any other must be the whole name.
// The first that fits decides.
constexpr std::pair<std::string_view, ChannelID> kPackageMarks[] = {
    {".nearme.gamecenter", Oppo},
    {".vivo", Vivo},
    {".huawei", HuaWei},
    {".mi", Xiaomi},
    {".tx", TX},
    {".uc", UC},
    {".mz", MZ},
    {".m4399", M4399},
    {".m3839", HYKB},
    {".samsung", Samsung},
    {".baidu", Baidu},
    {".nubia", Nubia},
    {".qihoo", Qihoo360},
    {".yyh", YYH},
    {".ylh", YLH},
    {".meta", M233},
    {"taptap", TapTap},
    {".aibei", TapTap},
    {".tt", TapTap},
    {".quick", TapTap},
    {"&ios&", IOS_EN},
    {"googleplay", GooglePlay},
    {".ggplay", GooglePlay},
    {".gg10", GooglePlay},
    {".gpglobal", GooglePlay},
};

// None means not settled yet, so setting None makes the next Channel() call work it out again.
ChannelID channelID = None;

bool IsOneOf(std::initializer_list<ChannelID> channels)
{
    return std::ranges::find(channels, Channel()) != channels.end();
}

} // namespace

bool IsDev()
{
    static const bool isDev = BuildSetting::IsDB();
    return isDev;
}

ChannelID Channel()
{
    if (channelID == None) {
        const ChannelID named = ParseChannelID(ZSDKSetting::GetChannelName());
        // GetChannel() gives Other at worst, not None, so its answer ends the search.
        channelID = named == None || named == Other ? GetChannel() : named;
    }
    return channelID;
}

std::string ChannelName()
{
    return ToString(Channel());
}

void SetChannelID(ChannelID channel)
{
    channelID = channel;
    LogInfo("-------Set渠道ID:{}", static_cast<int>(channel));
}

ChannelID GetChannel()
{
    const std::string setting = ZSDKSetting::GetChannelName();
    // The setting "GooglePlay" is matched itself, as "googleplay", in place of the package name.
    // The marks are in lower case, hence ToLower.
    const std::string name =
        ToLower(setting == "GooglePlay" || setting == "TapTap" ? setting : CoreHooks::Bridge().GetPackageName());
    for (const auto& [mark, channel] : kPackageMarks) {
        // Order counts when a name holds two marks: "com.vivo.mi" gives Vivo, since ".vivo" comes
        // before ".mi".
        if (mark.starts_with('.') ? name.find(mark) != std::string::npos : name == mark)
            return channel;
    }
    return Other;
}

bool IsHardCore()
{
    return IsOneOf({Oppo, Vivo, HuaWei, Xiaomi});
}

bool IsMiniGame()
{
    return IsOneOf({ByteMini, WxMini, VivoMini, QQMini});
}

bool IsGooglePlayOrIOS()
{
    return IsOneOf({GooglePlay, IOS_EN});
}

bool IsShowLuckyBtn()
{
    return !IsOneOf({HuaWei, Xiaomi});
}

} // namespace lk::Tools
