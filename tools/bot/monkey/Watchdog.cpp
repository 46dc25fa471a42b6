#include "bot/monkey/Watchdog.h"

#include "engine/tween/Tween.h"
#include "engine/ui/PointerTargets.h"
#include "scene/GameRoot.h"

namespace lk {

namespace {

constexpr Seconds kSuspiciousAfter = 10s;
constexpr Seconds kLongestStandstill = 30s;
// Something that keeps playing must not excuse a blocker for ever.
constexpr Seconds kLongestScene = 180s;
constexpr Seconds kLookEvery = 250ms;

bool IsInputBlocked()
{
    if (Walker::IsAwaitingAnswer())
        return false;
    if (GameRoot::Instance && (!GameBase::CanTouch() || !GameBase::CanUITouch() || Walker::IsBehindCurtain()))
        return true;
    // Backwards, since what lies on top comes last and a covered target takes long to rule out.
    const std::vector<Ref<Node>> targets = PointerTargets::All();
    return std::none_of(targets.rbegin(), targets.rend(), PointerTargets::FindSpot);
}

} // namespace

Watchdog::Watchdog(Player& player)
    : m_Player(player)
    , m_LastFree(Clock::RealTime())
{
}

void Watchdog::Check()
{
    Seconds standstill = 0s;
    while (IsInputBlocked()) {
        const Clock::Elapsed blocked = Clock::RealTime() - m_LastFree;
        if (blocked < kSuspiciousAfter)
            return;
        if (standstill >= kLongestStandstill || blocked >= kLongestScene)
            throw Stuck(fmt::format("Input has been blocked for {:.0f} s, looking at {}", blocked.count(),
                                    Walker::DescribeView()));
        m_Player.Wait(kLookEvery);
        if (tween::CountFinite() == 0)
            standstill += kLookEvery;
    }
    m_LastFree = Clock::RealTime();
}

} // namespace lk
