/*
 * Opens settings links for buttons. The channel name picks the key, and OpenLink looks it up and
 * passes the address to the device.
 */
#include "shell/store/JumpManager.h"

#include "engine/system/Device.h"
#include "engine/system/Settings.h"
#include "services/analytics/AnalyzeAsset.h"

namespace lk {

namespace {

// A link that the build does not set opens nothing.
void OpenLink(const std::string& name)
{
    if (const std::string url = Settings::GetString("links." + name); !url.empty())
        Device::OpenURL(url);
}

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names)
{
    return std::ranges::count(names, name) > 0;
}

} // namespace

void JumpManager::Describe(Class<JumpManager>& c)
{
    // The targets are static, so each is wrapped in a function that takes the component and
    // ignores it.
    c.Method("QQ", [](JumpManager&) { QQ(); });
    c.Method("TapTap", [](JumpManager&) { TapTap(); });
    c.Method("WeiBo", [](JumpManager&) { WeiBo(); });
    c.Method("Dz", [](JumpManager&) { Dz(); });
    c.Method("MoreGame", [](JumpManager&) { MoreGame(); });
}

std::string JumpManager::channel()
{
    const AnalyzeAsset* config = AnalyzeAsset::GetConfig();
    // Without a configuration the name is empty and matches no list, so Dz and MoreGame open
    // nothing.
    return config ? config->TalkingDataChannel : "";
}

void JumpManager::QQ()
{
    OpenLink("qqGroup");
}

bool JumpManager::HasQQ()
{
    return !Settings::GetString("links.qqGroup").empty();
}

void JumpManager::TapTap()
{
    OpenLink("tapTapReview");
}

void JumpManager::Dz()
{
    const std::string name = channel();
    LogInfo("渠道 : {}", name);
    // TapTap uses its developer entry here, while HYKB, for one, opens links.product.HYKB.
    if (name == "TapTap")
        OpenLink("developer.TapTap");
    else if (IsOneOf(name, {"IOS", "MMY", "IOSHW", "M4399", "GooglePlay", "HYKB"}))
        OpenLink("product." + name);
}

void JumpManager::MoreGame()
{
    // IOSHW shares the developer page of IOS, though Dz looks up a product entry of its own for
    // it.
    const std::string name = channel() == "IOSHW" ? "IOS" : channel();
    if (IsOneOf(name, {"HYKB", "TapTap", "IOS", "GooglePlay"}))
        OpenLink("developer." + name);
}

bool JumpManager::HasMoreGame()
{
    return IsOneOf(channel(), {"HYKB", "TapTap", "IOS"});
}

} // namespace lk
