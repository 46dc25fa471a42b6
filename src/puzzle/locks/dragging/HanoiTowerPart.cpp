/*
 * Drags pieces between the columns of a tower lock. A drag that begins on a lower piece is
 * forwarded through m_Carried to the top one, which then gets the later events; m_Grip holds
 * whether the lock accepted. On release the lock's ChargeMove decides where the piece goes.
 */
#include "puzzle/locks/dragging/HanoiTowerPart.h"

#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "puzzle/locks/dragging/LockHanoiTowerBase.h"

namespace lk {

void HanoiTowerPart::Describe(Class<HanoiTowerPart>& c)
{
    c.Field("m_ColIndex", &HanoiTowerPart::m_ColIndex);
    c.Field("m_Key", &HanoiTowerPart::m_Key);
    c.Field("m_Lock", &HanoiTowerPart::m_Lock);
}

void HanoiTowerPart::Init()
{
    DragBase::Init();
    m_LayoutElement = GetComponent<LayoutElement>();
    m_Trigger = GetComponent<Image>();
}

void HanoiTowerPart::PutOnTop(Ref<Node> layout, int column, bool canBeTaken)
{
    GetNode().SetParent(layout);
    // Pieces are put in from the bottom up, so a stack {2, 0, 1} ends with its children in the
    // order 1, 0, 2.
    GetNode().SetAsFirstSibling();
    // Drags are measured in the parent's space.
    Init();
    m_ColIndex = column;
    m_Trigger->SetRaycastTarget(canBeTaken);
}

Ref<HanoiTowerPart> HanoiTowerPart::PieceOnTop() const
{
    const std::vector<int>& column = m_Lock->Board().stacks.at(m_ColIndex);
    if (column.empty() || column.back() == m_Key)
        return {};
    return m_Lock->m_Parts.at(column.back());
}

void HanoiTowerPart::OnBeginDrag(const PointerEvent& pointer)
{
    // The top piece finds none above itself, so forwarding goes one step only.
    if ((m_Carried = PieceOnTop()))
        return m_Carried->OnBeginDrag(pointer);
    if (!m_Grip.Take(*m_Lock))
        return;
    DragBase::OnBeginDrag(pointer);
    m_LayoutElement->SetIgnored(true);
    // It is carried in front of the other columns.
    m_parent->SetAsLastSibling();
}

void HanoiTowerPart::OnDrag(const PointerEvent& pointer)
{
    if (m_Carried)
        m_Carried->OnDrag(pointer);
    else if (m_Grip.IsHeld())
        DragBase::OnDrag(pointer);
}

void HanoiTowerPart::OnEndDrag(const PointerEvent& pointer)
{
    if (const Ref<HanoiTowerPart> carried = std::exchange(m_Carried, {}))
        return carried->OnEndDrag(pointer);
    if (!m_Grip.Drop())
        return;
    m_Lock->ChargeMove(*this);
    // ChargeMove does nothing for a drop outside the columns; rejoining the layout and rebuilding
    // it then brings the piece back.
    m_LayoutElement->SetIgnored(false);
    RebuildLayout(m_parent);
}

// A drag has no end when the pop closes under the finger.
void HanoiTowerPart::OnDisable()
{
    m_Carried = {};
    m_Grip.Drop();
    if (m_LayoutElement)
        m_LayoutElement->SetIgnored(false);
}

} // namespace lk
