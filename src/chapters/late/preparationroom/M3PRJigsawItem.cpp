/*
 * Lets a puzzle piece be dragged and fixes it when it is dropped close enough to m_KeyPos.
 * OnBeginDrag must take m_Grip from the controller; without it, the later drag events are ignored.
 * After a drop the piece checks itself first and the controller second, so the controller finds
 * m_Complete up to date.
 */
#include "chapters/late/preparationroom/M3PRJigsawItem.h"

#include "chapters/late/preparationroom/M3PRJigsawShadow.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/graphics/Image.h"

namespace lk {
namespace {

constexpr Seconds kSnap = 100ms;

} // namespace

void M3PRJigsawItem::Describe(Class<M3PRJigsawItem>& c)
{
    c.Field("m_KeyPos", &M3PRJigsawItem::m_KeyPos);
    c.Field("m_MistakeValue", &M3PRJigsawItem::m_MistakeValue);
    c.Field("m_IsLastLayer", &M3PRJigsawItem::m_IsLastLayer);
}

void M3PRJigsawItem::M3PRJigsawItemInit(Ref<M3PRJigsawShadow> controller)
{
    m_Controller = controller;
    DragBase::Init();
    m_Trigger = GetComponent<Image>();
    if (m_Complete)
        SkipGame();
}

void M3PRJigsawItem::OnBeginDrag(const PointerEvent& pointer)
{
    if (m_Complete || !m_Controller || !m_Grip.Take(*m_Controller))
        return;
    DragBase::OnBeginDrag(pointer);
    m_trans->SetAsLastSibling();
}

void M3PRJigsawItem::OnDrag(const PointerEvent& pointer)
{
    if (m_Grip.IsHeld())
        DragBase::OnDrag(pointer);
}

void M3PRJigsawItem::OnEndDrag(const PointerEvent& pointer)
{
    if (!m_Grip.Drop())
        return;
    DragBase::OnEndDrag(pointer);
    ChargeCorrect();
    m_Controller->ChargeCorrect();
}

void M3PRJigsawItem::ChargeCorrect()
{
    // Each axis is tested alone and the limit itself still counts: with a tolerance of 20, a miss
    // of 20 by 15 fits and one of 21 by 0 does not.
    const Vec2 miss = glm::abs(m_trans->AnchoredPosition() - m_KeyPos);
    if (miss.x > m_MistakeValue || miss.y > m_MistakeValue)
        return;
    // Fixed before the slide starts, so the piece cannot be picked up again on its way.
    Fix();
    tween::MoveAnchored(m_trans, m_KeyPos, kSnap);
}

void M3PRJigsawItem::SkipGame()
{
    Fix();
    // A slide still running is ended first, or it could move the piece after the position is set.
    tween::Complete(m_trans);
    m_trans->SetAnchoredPosition(m_KeyPos);
}

void M3PRJigsawItem::Fix()
{
    m_Complete = true;
    if (m_Trigger)
        m_Trigger->SetRaycastTarget(false);
    if (m_IsLastLayer)
        m_trans->SetAsFirstSibling();
}

} // namespace lk
