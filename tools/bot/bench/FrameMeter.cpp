/*
 * Hooks both ends of the player's frame, builds the draw list inside the timed span, and reports
 * the cost along with the list.
 */
#include "bot/bench/FrameMeter.h"

#include "bot/bench/Allocations.h"

namespace lk {

FrameMeter::FrameMeter(Player& player, std::function<void(const Cost&, const DrawList&)> report)
    : m_Player(player)
    , m_Report(std::move(report))
{
    player.BeforeEachFrame({this, &FrameMeter::Begin});
    player.AfterEachFrame({this, &FrameMeter::End});
}

void FrameMeter::Begin()
{
    m_AllocationsAtStart = AllocationCount();
    m_Stopwatch = {};
}

void FrameMeter::End()
{
    const DrawList& list = m_Player.Paint();
    const bool changed = list != m_Shown;
    // Taken before the list is copied, so that neither the copy nor the report counts towards the
    // frame.
    const Cost cost{.time = m_Stopwatch.Elapsed(),
                    .allocations = AllocationCount() - m_AllocationsAtStart,
                    .drawCalls = list.Batches().size(),
                    .changed = changed};
    if (changed)
        m_Shown = list;
    m_Report(cost, list);
}

} // namespace lk
