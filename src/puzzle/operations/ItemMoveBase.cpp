/*
 * Stores a picture's position under m_ItemMoveName when a drag ends, and Init puts it back. A
 * second picture, if set, is given the same position.
 */
#include "puzzle/operations/ItemMoveBase.h"

#include "engine/ui/graphics/Image.h"
#include "puzzle/operations/SavedPosition.h"

namespace lk {

void ItemMoveBase::Describe(Class<ItemMoveBase>& c)
{
    c.Field("m_ItemMoveName", &ItemMoveBase::m_ItemMoveName);
    c.Field("m_EndDragCall", &ItemMoveBase::m_EndDragCall);
    c.Field("m_IsSave", &ItemMoveBase::m_IsSave);
    c.Field("m_IsAlpha", &ItemMoveBase::m_IsAlpha);
    c.Field("m_Maintrans", &ItemMoveBase::m_Maintrans);
    c.Method("Init", &ItemMoveBase::Init);
    c.Method("SetAsLastSibling", &ItemMoveBase::SetAsLastSibling);
}

void ItemMoveBase::Init()
{
    constexpr float kLeastHitAlpha = 0.1f;
    // Pixels with an alpha below 0.1 let touches through. This needs an Image on the same node.
    if (m_IsAlpha)
        GetComponent<Image>()->SetAlphaHitThreshold(kLeastHitAlpha);
    if (m_IsSave) {
        SavedPosition::Restore(m_ItemMoveName, GetNode());
        Mirror();
    }
}

void ItemMoveBase::OnBeginDrag(const PointerEvent&)
{
    SetAsLastSibling();
    m_IsBeginTouch = true;
}

void ItemMoveBase::OnEndDrag(const PointerEvent&)
{
    m_IsBeginTouch = false;
    // Position and mirror are settled before the event fires, so what it calls finds both up to
    // date.
    if (m_IsSave)
        SavedPosition::Save(m_ItemMoveName, GetNode());
    Mirror();
    m_EndDragCall();
}

void ItemMoveBase::Mirror() const
{
    // The anchored position is copied as it is, with no conversion between the two parents.
    if (m_Maintrans)
        m_Maintrans->SetAnchoredPosition(GetNode().AnchoredPosition());
}

} // namespace lk
