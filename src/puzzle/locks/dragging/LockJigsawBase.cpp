/*
 * Runs a jigsaw whose pieces keep their own state: the lock initialises them, keeps loose ones in
 * front, and wins when each is in place.
 */
#include "puzzle/locks/dragging/LockJigsawBase.h"

namespace lk {

void LockJigsawBase::Describe(Class<LockJigsawBase>& c)
{
    c.Field("m_Parts", &LockJigsawBase::m_Parts);
    c.Field("m_NeedSetAll", &LockJigsawBase::m_NeedSetAll);
    c.Method("Btn_SetPart", [](LockJigsawBase&) {});
}

void LockJigsawBase::InitOnce()
{
    for (const Ref<JigsawPart>& part : m_Parts)
        part->Init();
    RaiseLoosePieces();
    LockBase::InitOnce();
}

void LockJigsawBase::ChargeCorrect()
{
    PlayEffect("Put");
    RaiseLoosePieces();
    // Called after a miss too; the base judges the board through IsWon.
    Settle(Outcome::Moved);
}

bool LockJigsawBase::IsWon() const
{
    return std::ranges::all_of(m_Parts, [](const Ref<JigsawPart>& part) { return part->IsInPlace(); });
}

void LockJigsawBase::LockOpen()
{
    for (const Ref<JigsawPart>& part : m_Parts) {
        // A skipped lock can open with loose pieces, so they are placed here before the base opens
        // it.
        if (m_IsSkip && !part->IsInPlace())
            part->SetComplete();
    }
    LockBase::LockOpen();
}

// Pieces that can no longer be moved must not bury one that can.
void LockJigsawBase::RaiseLoosePieces() const
{
    // Loose siblings keep their relative order: fixed A, loose B, fixed C, loose D become A, C, B,
    // D.
    for (const Ref<JigsawPart>& part : GetNode().GetComponentsInChildren<JigsawPart>(Search::IncludeInactive)) {
        if (!part->IsInPlace())
            part->GetNode().SetAsLastSibling();
    }
}

} // namespace lk
