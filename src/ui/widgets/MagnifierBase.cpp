/*
 * Works out how far the lens may travel from its starting place, then on each drag moves the mask
 * with it and the picture the opposite way.
 */
#include "ui/widgets/MagnifierBase.h"

namespace lk {

void MagnifierBase::Describe(Class<MagnifierBase>& c)
{
    c.Field("m_MaskTrans", &MagnifierBase::m_MaskTrans);
    c.Field("m_BigPicTrans", &MagnifierBase::m_BigPicTrans);
    c.Field("m_PixelRate", &MagnifierBase::m_PixelRate);
}

void MagnifierBase::Init()
{
    DragBase::Init();
    m_MagnifierRegionPos = m_trans->AnchoredPosition();
    // With a picture 900 wide, a mask of 300 and a rate of 2, the slack is 300 and the reach 150.
    const Vec2 slack = (m_BigPicTrans->Size() - m_MaskTrans->Size()) / 2.f;
    for (const int axis : {0, 1}) {
        const float reach = m_PixelRate[axis] != 0 ? slack[axis] / m_PixelRate[axis] : 0;
        m_Min[axis] = m_MagnifierRegionPos[axis] - reach;
        m_Max[axis] = m_MagnifierRegionPos[axis] + reach;
    }
}

void MagnifierBase::OnDrag(const PointerEvent& pointer)
{
    DragBase::OnDrag(pointer);
    m_MaskTrans->SetWorldPosition(m_trans->WorldPosition());
    m_BigPicTrans->SetAnchoredPosition((m_MagnifierRegionPos - m_NowPos) * m_PixelRate);
}

} // namespace lk
