/*
 * Completes m_handeItem once the scroll position's x exceeds 0.01, and calls it again on each
 * later change beyond that; a room without the item ignores scrolling.
 */
#include "puzzle/rooms/MSlidePanelBase.h"

#include "puzzle/operations/OperationItem.h"

namespace lk {

void MSlidePanelBase::Describe(Class<MSlidePanelBase>& c)
{
    c.Field("m_handeItem", &MSlidePanelBase::m_handeItem);
    c.Method("OnValueChanged", &MSlidePanelBase::OnValueChanged);
}

void MSlidePanelBase::OnValueChanged(Vec2 position)
{
    constexpr float kLeastScroll = 0.01f;
    if (m_handeItem && position.x > kLeastScroll)
        m_handeItem->OnPointerClickSave();
}

} // namespace lk
