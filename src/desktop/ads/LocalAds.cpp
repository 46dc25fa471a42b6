/*
 * Stands in for an ad network. Load records a placement's format, and Show then opens a card,
 * opens a banner overlay or reports PlayFailed. Results go through Report, which picks the handler
 * subscribed for the placement's format. While a card is open m_Playing makes IsReady false for
 * every placement, until the card's callback clears it.
 */
#include "desktop/ads/LocalAds.h"

#include "core/dispatch/Loom.h"
#include "desktop/Overlay.h"
#include "desktop/ads/AdCard.h"

namespace lk {

using enum AdEvent::Kind;

void LocalAds::Load(AdFormat format, const std::string& placement, const Extras&)
{
    // Stored before the report, since Report looks the placement up with at(), which throws for an
    // unknown one.
    m_Placements[placement] = format;
    Report(placement, {fault == Fault::NotReady ? LoadFailed : Loaded});
}

bool LocalAds::IsReady(const std::string& placement)
{
    return m_Placements.contains(placement) && !m_Playing && fault != Fault::NotReady;
}

void LocalAds::Show(const std::string& placement, const Extras&)
{
    const auto loaded = m_Placements.find(placement);
    if (loaded == m_Placements.end())
        return;

    // This comes before the choice of format, so a banner asked for while a card is open fails
    // too.
    if (!IsReady(placement) || fault == Fault::FailsToPlay)
        Report(placement, {PlayFailed});
    else if (loaded->second != AdFormat::Banner)
        Play(placement, loaded->second == AdFormat::Rewarded);
    else if (!m_Banner)
        m_Banner = OpenOverlay("AdBanner");
}

void LocalAds::HideBanner(const std::string&)
{
    if (const Ref<Node> banner = std::exchange(m_Banner, nullptr))
        banner->Destroy();
}

void LocalAds::Play(const std::string& placement, bool rewarded)
{
    const auto closed = [this, placement, rewarded](bool watched) {
        m_Playing = false;
        std::vector<AdEvent::Kind> kinds;
        if (watched)
            kinds.push_back(PlayEnded);
        // A rewarded card watched to its end gives PlayEnded, Rewarded, Closed, with a second
        // Rewarded under RewardsTwice. One left early gives only Closed.
        if (watched && rewarded)
            kinds.insert(kinds.end(), fault == Fault::RewardsTwice ? 2 : 1, Rewarded);
        kinds.push_back(Closed);
        Report(placement, std::move(kinds));
    };
    AdCard::Open(rewarded ? kRewardedLength : kInterstitialLength, rewarded, Unowned(closed));
    m_Playing = true;
    Report(placement, {PlayStarted});
}

void LocalAds::Report(const std::string& placement, std::vector<AdEvent::Kind> kinds)
{
    // A format without a subscriber gets an empty handler here, which the next line filters out.
    const Handler& handler = m_Handlers[m_Placements.at(placement)];
    if (!handler)
        return;
    Loom::RunTask([handler, placement, kinds = std::move(kinds)] {
        for (const AdEvent::Kind kind : kinds)
            handler({.kind = kind, .placement = placement});
    });
    // On the virtual clock the result must arrive in the same frame of every run.
    if (Clock::IsVirtual())
        Loom::FinishJobs();
}

} // namespace lk
