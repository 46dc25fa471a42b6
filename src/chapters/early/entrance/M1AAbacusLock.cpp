/*
 * Keeps each rod's raised beads as one number of m_MyKey and has the rod draw it. Taps slide beads
 * through MoveBead, while Show sets a whole key at once.
 */
#include "chapters/early/entrance/M1AAbacusLock.h"

#include "chapters/early/entrance/M1AAbacusBeadItem.h"

namespace lk {

void M1AAbacusLock::Describe(Class<M1AAbacusLock>& c)
{
    c.Field("m_MoveTrans", &M1AAbacusLock::m_MoveTrans);
}

// The rods learn their numbers only after the draw, since the answer may be random.
void M1AAbacusLock::RandomInit()
{
    LockBase::RandomInit();
    for (std::size_t rod = 0; rod < m_MoveTrans.size(); ++rod)
        m_MoveTrans[rod]->Init(m_Key.at(rod));
}

Outcome M1AAbacusLock::Btn_TriggerClick(int rod)
{
    M1AAbacusBeadItem& beads = *m_MoveTrans.at(rod);
    int& raised = m_MyKey.at(rod);
    // A rod of 5 beads has six states, 0 to 5, so the tap after 5 wraps round to 0.
    raised = (raised + 1) % (beads.BeadCount() + 1);
    beads.MoveBead(raised);
    return Outcome::Moved;
}

void M1AAbacusLock::LockReset()
{
    KeyLock::LockReset();
    PlayEffect("RestSuanpan");
}

void M1AAbacusLock::Show(std::span<const int> key)
{
    for (int rod = 0; rod < std::ssize(key); ++rod)
        m_MoveTrans.at(rod)->Show(key[rod]);
}

} // namespace lk
