/*
 * Turns the build's channel into a settings key and returns the address stored under it.
 */
#include "shell/store/AppConst.h"

#include "core/Tools.h"
#include "core/platform/Platform.h"
#include "engine/system/Settings.h"

namespace lk::AppConst {

std::string LikeUrl()
{
    const ChannelID channel = Tools::Channel();
    // Other channels, iOS included, fall back to the GooglePlay entry.
    const bool hasOwnPage = channel == ChannelID::TapTap || channel == ChannelID::HYKB || channel == ChannelID::M4399;
    return Settings::GetString("links.product." + ToString(hasOwnPage ? channel : ChannelID::GooglePlay));
}

std::string MoreGameUrl()
{
    const ChannelID channel = Tools::Channel();
    // Tested before the platform, so these two channels keep their own page even on iOS.
    if (channel == ChannelID::TapTap || channel == ChannelID::HYKB)
        return Settings::GetString("links.developer." + ToString(channel));
    if (Platform::IsiOS())
        return Settings::GetString("links.developer.IOS");
    return channel == ChannelID::GooglePlay ? Settings::GetString("links.developer.GooglePlay") : "";
}

} // namespace lk::AppConst
