/*
 * Keeps the rules of the blinds and the firefly's flights. TryCover alters the cracks that TryBlow
 * then draws from, and the caller must call StartOver after OutOfBlows, since TryBlow only reports
 * it.
 */
#include "chapters/late/rules/FireflyRoost.h"

#include <algorithm>

namespace lk {

namespace {

std::vector<int> Open(const std::vector<int>& cracks, std::optional<int> except = {})
{
    std::vector<int> open;
    for (int crack = 0; crack < std::ssize(cracks); ++crack) {
        if (cracks[crack] == FireflyRoost::kOpen && crack != except)
            open.push_back(crack);
    }
    return open;
}

} // namespace

FireflyRoost FireflyRoost::Start(std::vector<int> bare, int mostBlinds, int mostBlows)
{
    FireflyRoost roost{.cracks = bare, .bare = bare, .mostBlinds = mostBlinds, .mostBlows = mostBlows};
    return roost;
}

FireflyRoost::Cover FireflyRoost::TryCover(int crack)
{
    if (crack < 0 || crack >= std::ssize(cracks) || crack >= std::ssize(bare))
        return Cover::NotACrack;
    if (cracks[crack] == kCovered) {
        // A crack the firefly never uses can be covered too, so its bare value is restored rather
        // than kOpen.
        cracks[crack] = bare[crack];
        --blinds;
        return Cover::Uncovered;
    }
    if (blinds >= mostBlinds)
        return Cover::NoBlindLeft;
    cracks[crack] = kCovered;
    ++blinds;
    return Cover::Covered;
}

FireflyRoost::Flight FireflyRoost::TryBlow(const std::function<int(int)>& draw)
{
    if (blinds == 0)
        return {};
    ++blows;
    const std::vector<int> open = Open(cracks);
    // With no crack open, `from` stays 0 and draw is not called, so it never gets an empty range.
    Flight flight{.outcome = Blow::FlewOff, .from = open.empty() ? 0 : open[draw(static_cast<int>(open.size()))]};
    const std::vector<int> elsewhere = Open(cracks, flight.from);
    // This comes before the count of blows, so even the last blow can win.
    if (elsewhere.empty())
        return flight;
    flight.to = elsewhere[draw(static_cast<int>(elsewhere.size()))];
    flight.outcome = blows >= mostBlows ? Blow::OutOfBlows : Blow::Landed;
    return flight;
}

void FireflyRoost::StartOver()
{
    cracks = bare;
    blinds = 0;
    blows = 0;
}

int FireflyRoost::OpenCracks() const
{
    return static_cast<int>(Open(cracks).size());
}

bool FireflyRoost::CanBeWon(const std::vector<int>& bare, int mostBlinds)
{
    // Six open cracks and five blinds leave one open, with nowhere else to land.
    return static_cast<int>(Open(bare).size()) <= mostBlinds + 1;
}

} // namespace lk
