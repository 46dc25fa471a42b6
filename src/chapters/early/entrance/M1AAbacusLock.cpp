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

void M1AAbacusLock::OpenInit()
{
    ShowAnswer();
    LockBase::OpenInit();
}

void M1AAbacusLock::Btn_TriggerClick(int rod)
{
    LockBase::Btn_TriggerClick(rod);
    M1AAbacusBeadItem& beads = *m_MoveTrans.at(rod);
    int& raised = m_MyKey.at(rod);
    raised = (raised + 1) % (beads.BeadCount() + 1);
    beads.MoveBead(raised);
    EqualsLockOpen();
}

void M1AAbacusLock::LockOpen()
{
    if (m_IsSkip)
        ShowAnswer();
    LockBase::LockOpen();
}

void M1AAbacusLock::LockReset()
{
    LockBase::LockReset();
    PlayEffect("RestSuanpan");
    std::ranges::fill(m_MyKey, 0);
    for (const Ref<M1AAbacusBeadItem>& rod : m_MoveTrans)
        rod->BeadReset();
}

void M1AAbacusLock::ShowAnswer()
{
    SetMyKeyEqualKey();
    for (const Ref<M1AAbacusBeadItem>& rod : m_MoveTrans)
        rod->Complete();
}

} // namespace lk
