/*
 * Turns a kind of ad into a pair of AdBase methods, one that asks and one that shows, and calls
 * them on the networks of the registry. Show tries the network asked for, then falls back to the
 * other candidates in shuffled order. Nothing is stored here between calls.
 */
#include "services/ads/routing/AdBanner.h"

#include "core/Log.h"
#include "core/Tools.h"
#include "services/ads/networks/AdBase.h"
#include "services/ads/routing/AdRandomCtr.h"

#include <fmt/format.h>

#include <array>

namespace lk::AdBanner {

namespace {

using enum ADTYPE;

struct Operations {
    bool (AdBase::*isReady)(ADTYPE);
    void (AdBase::*show)(ADTYPE);
    std::string_view name;
};

// The value of Kind is the index, so the rows must stand in the order Bottom, Square, ExpressFeed;
// a value past the end makes at() throw.
const Operations& OperationsOf(Kind kind)
{
    static constexpr std::array<Operations, 3> kByKind{{
        {&AdBase::IsBannerReady, &AdBase::ShowBannerAd, "Banner"},
        {&AdBase::IsCubeReady, &AdBase::ShowClueAd, "中间方形 Banner"},
        {&AdBase::IsExpressFeedReady, &AdBase::ShowExpressFeedAd, "信息流广告"},
    }};
    return kByKind.at(static_cast<std::size_t>(kind));
}

std::vector<ADTYPE> Preferred()
{
    if (AdRandomCtr::IsSimplifiedChinese())
        return {A_TTAd, A_GDT, A_Admob, A_MTGAD};
    return {A_Admob, A_GDT, A_TTAd, A_MTGAD};
}

bool ShowOn(const AdRegistry& networks, Kind kind, ADTYPE type)
{
    const Operations& operations = OperationsOf(kind);
    AdBase* network = networks.Find(type);
    // Preferred() may name keys that nothing was registered for, so a missing network counts as
    // not ready and the loop in Show moves on.
    if (!network || !std::invoke(operations.isReady, network, A_Auto))
        return false;
    Log::i(fmt::format("======显示 {} {}", ToString(type), operations.name));
    std::invoke(operations.show, network, A_Auto);
    return true;
}

} // namespace

AdReadiness IsReady(const AdRegistry& networks, Kind kind, ADTYPE type)
{
    return networks.Ask(type,
                        [kind](AdBase& network) { return std::invoke(OperationsOf(kind).isReady, network, A_Auto); });
}

void Show(const AdRegistry& networks, Kind kind, ADTYPE type)
{
    if (type != A_Auto && IsReady(networks, kind, type)) {
        ShowOn(networks, kind, type);
        return;
    }
    if (!IsReady(networks, kind, A_Auto))
        return;
    for (const ADTYPE candidate : Tools::RandomSortList(networks.Complete(Preferred()))) {
        if (ShowOn(networks, kind, candidate))
            return;
    }
}

} // namespace lk::AdBanner
