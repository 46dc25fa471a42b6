/*
 * Lets a picture be dragged within bounds and completes the operation when it is dropped near its
 * target. A press and the start of a drag both go through TouchTans, which alone raises
 * m_IsBeginTouch. OnDrag moves nothing without that flag, and OnEndDrag clears it and judges the
 * drop.
 */
#include "puzzle/operations/OperationMoveItem.h"

#include "puzzle/operations/SavedPosition.h"
#include "ui/UIRoot.h"

namespace lk {

void OperationMoveItem::Describe(Class<OperationMoveItem>& c)
{
    c.Field("m_Trans", &OperationMoveItem::m_Trans);
    c.Field("m_MoveTrans", &OperationMoveItem::m_MoveTrans);
    c.Field("m_Excursion", &OperationMoveItem::m_Excursion);
    c.Field("minX", &OperationMoveItem::minX);
    c.Field("minY", &OperationMoveItem::minY);
    c.Field("maxX", &OperationMoveItem::maxX);
    c.Field("maxY", &OperationMoveItem::maxY);
    c.Field("m_TouchBeginCall", &OperationMoveItem::m_TouchBeginCall);
    c.Field("m_IsInitialize", &OperationMoveItem::m_IsInitialize);
    c.Field("m_IsSavePosition", &OperationMoveItem::m_IsSavePosition);
    c.Field("m_TouchScale", &OperationMoveItem::m_TouchScale);
    c.Field("m_BeginDecide", &OperationMoveItem::m_BeginDecide);
    c.Field("m_FailCall", &OperationMoveItem::m_FailCall);
    c.Method("OnPointerClick", &OperationMoveItem::OnPointerClick);
    c.Method("SetAsLastSibling", &OperationMoveItem::SetAsLastSibling);
}

void OperationMoveItem::ComponentInit()
{
    OperationBase::ComponentInit();
    // Taken before the saved position is restored, so that m_IsInitialize sends the picture back
    // to its layout place and not to where it was last dropped.
    m_InitPoint = m_Trans->AnchoredPosition();
    if (m_IsSavePosition)
        SavedPosition::Restore(m_OperationName, *m_Trans);
    m_InitScale = m_Trans->LocalScale();
}

void OperationMoveItem::TouchTans()
{
    // Cleared first, because a press without a drag leaves the flag up; a touch refused below must
    // not inherit it.
    m_IsBeginTouch = false;
    if (IsComplete() || IsCompleting())
        return;
    if (m_BeginDecide && !IsItemSelect(true))
        return m_FailCall();

    CloseMindVision();
    m_Trans->SetLocalScale(m_TouchScale);
    SetAsLastSibling();
    m_IsBeginTouch = true;
    m_TouchBeginCall();
}

void OperationMoveItem::OnDrag(const PointerEvent& event)
{
    if (!m_IsBeginTouch)
        return;
    const Vec2 moved = m_Trans->AnchoredPosition() + event.delta / UIRoot::Instance->m_screenMovescale;
    // Bounds left at their default of 0 pin the picture to the origin. With m_screenMovescale at
    // 2, a delta of 10 moves it by 5 before the clamp.
    m_Trans->SetAnchoredPosition(glm::clamp(moved, Vec2(minX, minY), Vec2(maxX, maxY)));
}

void OperationMoveItem::OnPointerUp(const PointerEvent&)
{
    // Once it has been completed, its size is up to its timeline.
    if (!IsComplete() && !IsCompleting())
        m_Trans->SetLocalScale(m_InitScale);
}

void OperationMoveItem::OnEndDrag(const PointerEvent&)
{
    if (!std::exchange(m_IsBeginTouch, false))
        return;

    if (IsOnTarget()) {
        if (m_IsSavePosition)
            SavedPosition::Save(m_OperationName, *m_Trans);
        // With m_BeginDecide the requirement was already met at the touch, so it is not asked
        // again.
        if (m_BeginDecide || IsItemSelect(true))
            CompleteTween();
    }
    if (m_IsInitialize)
        m_Trans->SetAnchoredPosition(m_InitPoint);
    m_Trans->SetLocalScale(m_InitScale);
}

bool OperationMoveItem::IsOnTarget() const
{
    if (!m_MoveTrans)
        return false;
    const Vec2 miss = glm::abs(m_Trans->AnchoredPosition() - m_MoveTrans->AnchoredPosition());
    // A square with its edge left out: with m_Excursion at 10, a miss of (9, 9) counts and one of
    // (10, 0) does not. At 0 nothing hits.
    return miss.x < m_Excursion && miss.y < m_Excursion;
}

void OperationMoveItem::OnPointerClick(bool isHaveItem)
{
    if (IsComplete())
        return LogError("已经完成了:{}", m_OperationName);
    if (IsCompleting())
        return;

    if (!isHaveItem || IsItemSelect(true))
        CompleteTween();
    else
        m_FailCall();
}

} // namespace lk
