/*
 * Drags a jigsaw piece and stores where it lies. Init restores it in its place, loose at its saved
 * position, or leaves it alone if it has not been set yet. A drop saves the position, lets the
 * piece test its own place, and then has the lock judge the whole.
 */
#include "puzzle/locks/dragging/JigsawPart.h"

#include "core/extensions/UiExtensions.h"
#include "data/records/GameDataMgr.h"
#include "engine/tween/NodeTweens.h"
#include "puzzle/locks/dragging/LockJigsawBase.h"
#include "puzzle/operations/SavedPosition.h"

namespace lk {
namespace {

constexpr Seconds kSettleTime = 100ms;
constexpr const char* kInPlaceFlag = "Complete";
constexpr const char* kPositionKey = "Pos";

} // namespace

void JigsawPart::Describe(Class<JigsawPart>& c)
{
    c.Field("m_Controller", &JigsawPart::m_Controller);
    c.Field("m_RegionPos", &JigsawPart::m_RegionPos);
    c.Field("m_MistakeValue", &JigsawPart::m_MistakeValue);
}

void JigsawPart::Init()
{
    DragBase::Init();
    m_Trigger = GetComponent<Image>();
    m_KeyName = m_Controller->Name() + Name();
    m_Complete = GameDataMgr::IsDo(m_KeyName + kInPlaceFlag);
    // A piece already in place needs no "Set" flag.
    if (!m_Complete && m_Controller->m_NeedSetAll && !GameDataMgr::IsDo("Set" + m_KeyName))
        return;

    Extension::Visiable(m_Trigger);
    m_Trigger->SetRaycastTarget(!m_Complete);
    if (m_Complete)
        m_trans->SetAnchoredPosition(m_RegionPos);
    else
        SavedPosition::Restore(m_KeyName + kPositionKey, *m_trans);
}

void JigsawPart::OnBeginDrag(const PointerEvent& pointer)
{
    if (m_Grip.Take(*m_Controller))
        DragBase::OnBeginDrag(pointer);
}

void JigsawPart::OnDrag(const PointerEvent& pointer)
{
    if (!m_Grip.IsHeld())
        return;
    DragBase::OnDrag(pointer);
    m_trans->SetAsLastSibling();
}

void JigsawPart::OnEndDrag(const PointerEvent&)
{
    if (!m_Grip.Drop())
        return;
    SavedPosition::Save(m_KeyName + kPositionKey, *m_trans);
    ChargeCorrect();
    m_Controller->ChargeCorrect();
}

void JigsawPart::ChargeCorrect()
{
    // The larger offset counts, so the zone is a square: with m_MistakeValue 10 a miss of (7, 9)
    // or (10, 0) settles, and (0, 11) does not.
    const Vec2 miss = glm::abs(m_trans->AnchoredPosition() - m_RegionPos);
    if (std::max(miss.x, miss.y) > m_MistakeValue)
        return;
    // Fixed before the tween ends, because the lock asks IsInPlace right after this call.
    Fix();
    tween::MoveAnchored(m_trans, m_RegionPos, kSettleTime);
}

void JigsawPart::SetComplete()
{
    Fix();
    Extension::Visiable(m_Trigger);
    m_trans->SetAnchoredPosition(m_RegionPos);
}

void JigsawPart::Fix()
{
    // With this flag stored, Init uses m_RegionPos and ignores the saved position.
    GameDataMgr::SaveDo(m_KeyName + kInPlaceFlag);
    m_Trigger->SetRaycastTarget(false);
    m_Complete = true;
}

} // namespace lk
