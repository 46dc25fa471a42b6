/*
 * Announces what a registry entry is about to show, then forwards the request to the entry's
 * network. It also holds the checks made on an entry's ids and on its key.
 */
#include "services/ads/networks/AdBase.h"

#include "core/Log.h"
#include "core/dispatch/EventCenter.h"
#include "services/android/DeveloperAlert.h"

#include <fmt/format.h>

namespace lk {

namespace {

void Announce(EventCenterName play, ADTYPE network)
{
    EventCenter::SendEvent(play, std::string(ToString(network)));
}

} // namespace

void AdBase::CheckID(ADTYPE type, const std::vector<std::string>& ids)
{
    if (std::ranges::any_of(ids, &std::string::empty))
        ShowDeveloperAlert(fmt::format("未配置 {} 相关ID", ToString(type)));
}

void AdBase::ShowInterstitialAd(ADTYPE type)
{
    // Names the entry's own type, whatever type was asked for, and goes out even while the entry
    // has no network.
    Announce(EventCenterName::PlayInterstitialName, adType);
    Network().ShowInterstitialAd(type);
}

void AdBase::ShowRewardAd(ADTYPE type)
{
    Announce(EventCenterName::PlayVideoName, adType);
    Network().ShowRewardAd(type);
}

// Shares the interstitial's event, so a listener can't tell the two kinds apart by it.
void AdBase::ShowFullScreenVideoAd()
{
    Announce(EventCenterName::PlayInterstitialName, adType);
    Network().ShowFullScreenVideoAd();
}

bool AdBase::IsKeyFree(ADTYPE type, const AdRegistry& registry)
{
    if (!registry.Find(type))
        return true;
    Log::w(fmt::format("== 已经创建过了:{}", ToString(type)));
    return false;
}

IAdInterface& AdBase::Network() const
{
    // Stands in until m_IAd is set: its checks answer false and its shows do nothing, so callers
    // needn't test for null.
    static IAdInterface none;
    return m_IAd ? *m_IAd : none;
}

} // namespace lk
