/*
 * Decides which resource holds a network's settings, and tells the developer why when it finds
 * none.
 */
#include "services/ads/networks/NetworkConfig.h"

#include "services/android/DeveloperAlert.h"

#include <fmt/format.h>

namespace lk {

std::optional<std::string> FindNetworkConfig(std::string_view name, std::string_view typeName)
{
    const std::string channel = Tools::ChannelName();
    // With the channel "demo", the name "PikeADAsset" and no platform name, this gives
    // "ZSDK//demo/PikeADAsset".
    const std::string path = fmt::format("ZSDK/{}/{}/{}", Tools::GetPlatformName().value_or(""), channel, name);

    // The channel is judged before any lookup, so an empty or "IOS" channel gives none even if a
    // resource with the bare name exists.
    if (channel.empty())
        ShowDeveloperAlert(fmt::format("未发现{}配置 对应的渠道名称", typeName));
    else if (channel == "IOS")
        ShowDeveloperAlert("渠道选择错误,当前为安卓渠道,但是你选择的是IOS渠道配置");
    else if (Resources::Load<TextAsset>(path))
        return path;
    else if (Resources::Load<TextAsset>(name))
        return std::string(name);
    else
        ShowDeveloperAlert("没找到广告配置文件: Resources/" + path);
    return std::nullopt;
}

} // namespace lk
