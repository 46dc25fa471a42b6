/*
 * Starts the watch's sound when the room opens with the watch untaken, and stops it on close.
 */
#include "chapters/late/flat/M4404BedroomMan.h"

#include "data/records/GameDataMgr.h"
#include "puzzle/operations/OperationItem.h"

namespace lk {

void M4404BedroomMan::Describe(Class<M4404BedroomMan>& c)
{
    c.Field("m_WatchItem", &M4404BedroomMan::m_WatchItem);
    c.Field("m_WatchTaken", &M4404BedroomMan::m_WatchTaken);
}

void M4404BedroomMan::Opened()
{
    MPanelBase::Opened();
    if (!IsWatchTaken())
        PlayEffect2("Electronicwatch");
}

void M4404BedroomMan::Close()
{
    MPanelBase::Close();
    StopEffect2();
}

bool M4404BedroomMan::IsWatchTaken() const
{
    // The operation, where there is one, decides; the saved flag counts only without it.
    return m_WatchItem ? m_WatchItem->IsComplete() : GameDataMgr::IsDo(m_WatchTaken);
}

} // namespace lk
