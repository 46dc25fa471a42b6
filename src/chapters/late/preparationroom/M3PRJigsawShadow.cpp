/*
 * Hands each puppet part a link to this lock, then leaves judging to the lock pipeline: a drop
 * settles a move, and the board counts as won when every part reports itself placed. A skip puts
 * the parts in place before the base opens the lock.
 */
#include "chapters/late/preparationroom/M3PRJigsawShadow.h"

#include "chapters/late/preparationroom/M3PRDrawShadow.h"
#include "chapters/late/preparationroom/M3PRJigsawItem.h"

namespace lk {

void M3PRJigsawShadow::Describe(Class<M3PRJigsawShadow>& c)
{
    c.Field("m_Parts", &M3PRJigsawShadow::m_Parts);
    c.Field("m_M3PRDrawShadow", &M3PRJigsawShadow::m_M3PRDrawShadow);
}

void M3PRJigsawShadow::InitOnce()
{
    for (const Ref<M3PRJigsawItem>& part : m_Parts)
        part->M3PRJigsawItemInit(this);
    LockBase::InitOnce();
}

void M3PRJigsawShadow::OnOpen()
{
    LockBase::OnOpen();
    if (!m_M3PRDrawShadow)
        return;
    m_M3PRDrawShadow->ShowName();
    if (m_M3PRDrawShadow->IsComplete())
        StartChat("C3_044");
}

bool M3PRJigsawShadow::IsWon() const
{
    // The empty test is needed because all_of is true for an empty list, which would count as a
    // win.
    return !m_Parts.empty() && std::ranges::all_of(m_Parts, &M3PRJigsawItem::IsPlaced);
}

void M3PRJigsawShadow::ChargeCorrect()
{
    // The pipeline stores the done flag, once the last part has come to rest.
    Settle(Outcome::Moved);
}

void M3PRJigsawShadow::LockOpen()
{
    if (m_IsSkip && !IsSolved()) {
        for (const Ref<M3PRJigsawItem>& part : m_Parts)
            part->SkipGame();
    }
    LockBase::LockOpen();
}

} // namespace lk
