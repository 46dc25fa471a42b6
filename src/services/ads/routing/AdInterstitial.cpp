/*
 * Picks a network for an interstitial and blocks the next one for a short time through the shared
 * lastPlayTime. IsReady applies that spacing and Show relies on it, since ShowOn itself does not
 * look at the clock. The weighted entry point only chooses a key and then goes through Show as
 * well.
 */
#include "services/ads/routing/AdInterstitial.h"

#include "core/Log.h"
#include "core/Tools.h"
#include "core/dispatch/EventCenter.h"
#include "services/ads/networks/AdBase.h"
#include "services/ads/routing/AdRandomCtr.h"

#include <fmt/format.h>

namespace lk::AdInterstitial {

namespace {

using enum ADTYPE;

constexpr std::int64_t kSpacingSeconds = 6;

bool HasAd(AdBase& network)
{
    return network.IsFullScreenVideoAdReady() || network.IsInterAdReady(A_Auto);
}

std::vector<ADTYPE> Preferred()
{
    if (AdRandomCtr::IsSimplifiedChinese())
        return {A_TTAd, A_Admob, A_GDT, A_EngineAd, A_VungleAd};
    return {A_Admob, A_GDT, A_TTAd, A_EngineAd, A_VungleAd};
}

bool ShowOn(const AdRegistry& networks, ADTYPE type)
{
    AdBase* network = networks.FindReady(type, HasAd);
    if (!network)
        return false;
    // Starts the spacing: after a show at 100, IsReady answers false for every key at 105, because
    // 5 < 6, and asks the networks again at 106.
    lastPlayTime = Tools::GetServerTime();
    if (network->IsFullScreenVideoAdReady())
        network->ShowFullScreenVideoAd();
    else
        network->ShowInterstitialAd(type);
    EventCenter::SendEvent(EventCenterName::PlayAd);
    return true;
}

} // namespace

AdReadiness IsReady(const AdRegistry& networks, ADTYPE type)
{
    if (Tools::GetServerTime() - lastPlayTime < kSpacingSeconds)
        return {};
    return networks.Ask(type, HasAd);
}

void Show(const AdRegistry& networks, ADTYPE type)
{
    if (type != A_Auto && IsReady(networks, type)) {
        ShowOn(networks, type);
        return;
    }
    if (!IsReady(networks, A_Auto))
        return;
    for (const ADTYPE candidate : networks.Complete(Preferred())) {
        if (ShowOn(networks, candidate))
            return;
    }
}

void ShowInterstitialAdConfig(const AdRegistry& networks, LookCount& streak)
{
    const bool chinese = AdRandomCtr::IsSimplifiedChinese();
    Log::i(chinese ? "======插页 CN 随机=======" : "======插页 Other 随机=======");
    const ADTYPE chosen =
        AdRandomCtr::ChooseNetwork(chinese ? AdRandomCtr::cnInterstitialAd : AdRandomCtr::otherInterstitialAd,
                                   AdRandomCtr::oneAdPlayMaxCountInterstitialAd, streak,
                                   [&](ADTYPE type) { return IsReady(networks, type).ready; });
    Log::i(fmt::format("   即将播放插页广告: {}", ToString(chosen)));
    // The choice is A_Auto when no weighted network is ready, or when the streak ran out and no
    // other can step in. Show then walks the order of preference, so a sole ready network may play
    // again.
    Show(networks, chosen);
}

} // namespace lk::AdInterstitial
