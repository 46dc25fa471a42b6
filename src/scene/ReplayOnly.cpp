/*
 * Switches two lists of nodes on or off in opposite ways, depending on whether a replay is
 * running.
 */
#include "scene/ReplayOnly.h"

#include "data/records/GameDataMgr.h"

namespace lk {

void ReplayOnly::Describe(Class<ReplayOnly>& c)
{
    c.Field("m_InReplay", &ReplayOnly::m_InReplay);
    c.Field("m_OutsideReplay", &ReplayOnly::m_OutsideReplay);
}

void ReplayOnly::Awake()
{
    // Read once on waking, so a later change of the flag does not switch the nodes again.
    const bool replay = GameDataMgr::isReview;
    for (const Ref<Node>& node : m_InReplay)
        if (node)
            node->SetActive(replay);
    for (const Ref<Node>& node : m_OutsideReplay)
        if (node)
            node->SetActive(!replay);
}

} // namespace lk
