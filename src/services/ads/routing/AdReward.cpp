/*
 * Finds a network with a rewarded video, shows it and announces PlayAd. Show honours the key asked
 * for and otherwise walks the order of preference, while the weighted entry point lets
 * ChooseNetwork decide and calls ShowOn directly. The caller owns the streak: the weighted path
 * writes it and Show only reads it.
 */
#include "services/ads/routing/AdReward.h"

#include "core/Log.h"
#include "core/dispatch/EventCenter.h"
#include "services/ads/networks/AdBase.h"
#include "services/ads/routing/AdRandomCtr.h"

#include <fmt/format.h>

namespace lk::AdReward {

namespace {

using enum ADTYPE;

bool HasVideo(AdBase& network)
{
    return network.IsRewardAdReady(A_Auto);
}

std::vector<ADTYPE> Preferred()
{
    if (AdRandomCtr::IsSimplifiedChinese())
        return {A_TTAd, A_GDT, A_Admob, A_EngineAd, A_VungleAd};
    return {A_Admob, A_FaceBook, A_EngineAd, A_MTGAD, A_VungleAd};
}

bool ShowOn(const AdRegistry& networks, ADTYPE type)
{
    AdBase* network = networks.FindReady(type, HasVideo);
    if (!network)
        return false;
    network->ShowRewardAd(type);
    EventCenter::SendEvent(EventCenterName::PlayAd);
    return true;
}

} // namespace

AdReadiness IsReady(const AdRegistry& networks, ADTYPE type)
{
    return networks.Ask(type, HasVideo);
}

void Show(const AdRegistry& networks, ADTYPE type, const LookCount& streak)
{
    if (type != A_Auto && IsReady(networks, type)) {
        ShowOn(networks, type);
        return;
    }
    if (!IsReady(networks, A_Auto))
        return;

    std::vector<ADTYPE> candidates = networks.Complete(Preferred());
    // With a count of 2 for A_TTAd, the order A_TTAd, A_GDT, A_Admob becomes A_GDT, A_Admob,
    // A_TTAd. It still plays if nobody else can. The test on erase keeps a key that was not in the
    // list from being added.
    if (streak.count > 1 && std::erase(candidates, streak.type) > 0)
        candidates.push_back(streak.type);
    for (const ADTYPE candidate : candidates) {
        if (ShowOn(networks, candidate))
            return;
    }
}

void ShowRewardAdConfig(const AdRegistry& networks, LookCount& streak)
{
    const bool chinese = AdRandomCtr::IsSimplifiedChinese();
    Log::i(chinese ? "======CN 随机=======" : "======Other 随机=======");
    const ADTYPE chosen =
        AdRandomCtr::ChooseNetwork(chinese ? AdRandomCtr::cn : AdRandomCtr::other, AdRandomCtr::oneAdPlayMaxCount,
                                   streak, [&](ADTYPE type) { return IsReady(networks, type).ready; });
    Log::i(fmt::format("   即将播放广告: {}", ToString(chosen)));
    // For A_Auto this takes the first ready network in order of registration, not of preference.
    ShowOn(networks, chosen);
}

} // namespace lk::AdReward
