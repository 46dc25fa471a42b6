/*
 * Forwards each request to the router for its kind of ad and owns what the routers work on: the
 * registry of networks and two separate streaks, one for rewarded videos and one for
 * interstitials. For these two kinds A_Config takes the weighted path, which updates the streak,
 * while other keys go to the plain Show. Init creates networks, then starts whatever the registry
 * holds.
 */
#include "services/ads/routing/AdCtr.h"

#include "core/Log.h"
#include "services/ads/networks/OtherNetworks.h"
#include "services/ads/routing/AdBanner.h"
#include "services/ads/routing/AdInterstitial.h"
#include "services/ads/routing/AdReward.h"
#include "services/analytics/Attribution.h"

#include <fmt/format.h>

namespace lk {

namespace {

using enum ADTYPE;
using enum AdBanner::Kind;

// The names cover all ready networks, but they are logged only when the key asked for is ready, so
// a miss leaves no line.
bool Logged(const AdReadiness& readiness, std::string_view heading)
{
    if (readiness)
        Log::i(std::string(heading) + readiness.names);
    return readiness.ready;
}

} // namespace

void AdCtr::Init()
{
    lookCount = {};
    lookInterstitialCount = {};

    // The Create calls come first because the loop below starts only what m_AdDic holds by then.
    Google_AdmobAdMgr::Create(A_Admob, m_AdDic);
    TTAdsMgr::Create(A_TTAd, m_AdDic);
    EngineAdMgr::Create(A_EngineAd, m_AdDic);
    VungleAdMgr::Create(A_VungleAd, m_AdDic);
    PikeADManager::Create(A_PikeAD, m_AdDic);
    MintegralAdMgr::Create(A_MTGAD, m_AdDic);
    M4399Ads::Create(A_M4399, m_AdDic);
    GDTActionTrackAdapter::Init();
    BDTrackAdapter::Init();

    std::string used = "===使用了的广告:";
    // RegisterInit must not add to m_AdDic: the registry is a vector, and growing it would
    // invalidate this loop's iterators.
    for (const auto& network : m_AdDic) {
        network->RegisterInit();
        used += fmt::format("{}  ", ToString(network->adType));
    }
    Log::i(used);
}

void AdCtr::RegisterAd(std::shared_ptr<AdBase> network)
{
    // Add reads the key through the pointer, so a null has to stop here.
    if (!network)
        return;
    // Read before the move, which leaves network empty even when Add refuses it.
    const std::string_view name = ToString(network->adType);
    if (m_AdDic.Add(std::move(network)))
        Log::i(fmt::format("== RegisterAd:{}", name));
    else
        Log::w(fmt::format("==  已经创建过了:{}", name));
}

void AdCtr::Update()
{
    ForEach(&AdBase::Update);
}

bool AdCtr::IsBannerReady(ADTYPE type)
{
    return Logged(AdBanner::IsReady(m_AdDic, Bottom, type), "======准备好了的Banner广告======:");
}

void AdCtr::ShowBannerAd(ADTYPE type)
{
    // This gate asks for the exact key, so a named network without a banner shows nothing, whereas
    // ShowClueAd lets AdBanner::Show fall back to another.
    if (IsBannerReady(type))
        AdBanner::Show(m_AdDic, Bottom, type);
}

void AdCtr::HideBannerAd()
{
    ForEach(&AdBase::HideBannerAd);
}

bool AdCtr::IsCubeReady(ADTYPE type)
{
    return Logged(AdBanner::IsReady(m_AdDic, Square, type), "======准备好了的 中间方形 Banner广告======:");
}

void AdCtr::ShowClueAd(ADTYPE type)
{
    AdBanner::Show(m_AdDic, Square, type);
}

void AdCtr::HideClueAd()
{
    ForEach(&AdBase::HideClueAd);
}

bool AdCtr::IsExpressFeedReady(ADTYPE type)
{
    return Logged(AdBanner::IsReady(m_AdDic, ExpressFeed, type), "======准备好了的 信息流广告======:");
}

void AdCtr::ShowExpressFeedAd(ADTYPE type)
{
    AdBanner::Show(m_AdDic, ExpressFeed, type);
}

void AdCtr::HideExpressFeedAd()
{
    ForEach(&AdBase::HideExpressFeedAd);
}

bool AdCtr::IsInterAdReady(ADTYPE type)
{
    return Logged(AdInterstitial::IsReady(m_AdDic, type), "======准备好了的插页广告======:");
}

void AdCtr::ShowInterstitialAd(ADTYPE type)
{
    if (type == A_Config)
        ShowInterstitialAdConfig();
    else
        AdInterstitial::Show(m_AdDic, type);
}

void AdCtr::ShowInterstitialAdConfig()
{
    AdInterstitial::ShowInterstitialAdConfig(m_AdDic, lookInterstitialCount);
}

bool AdCtr::IsRewardAdReady(ADTYPE type)
{
    return Logged(AdReward::IsReady(m_AdDic, type), "======准备好了的激励广告======:");
}

bool AdCtr::IsRewardAdOk2(ADTYPE type)
{
    return AdReward::IsReady(m_AdDic, type).ready;
}

void AdCtr::ShowRewardAd(ADTYPE type)
{
    // Show only reads lookCount, to put a repeating network last; the weighted path is what
    // changes it.
    if (type == A_Config)
        ShowRewardAdConfig();
    else
        AdReward::Show(m_AdDic, type, lookCount);
}

void AdCtr::ShowRewardAdConfig()
{
    AdReward::ShowRewardAdConfig(m_AdDic, lookCount);
}

void AdCtr::OnExitGame()
{
    ForEach(&AdBase::OnExitGame);
}

void AdCtr::LoginAccount()
{
    ForEach(&AdBase::LoginAccount);
}

void AdCtr::ForEach(void (AdBase::*operation)())
{
    for (const auto& network : m_AdDic)
        std::invoke(operation, *network);
}

} // namespace lk
