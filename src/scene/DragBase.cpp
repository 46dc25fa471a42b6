/*
 * Drags a node inside a box: taking hold stores the distance from pointer to node, and each move
 * adds it back, clamps both axes and places the node. Init must run before a drag, since it finds
 * the node and its parent.
 */
#include "scene/DragBase.h"

#include "engine/scene/Camera.h"
#include "ui/UIRoot.h"

namespace lk {

namespace {

// Unlike std::clamp, defined for a box that is inside out: the lower bound wins.
float Clamp(float value, float min, float max)
{
    return value < min ? min : std::min(value, max);
}

} // namespace

void DragBase::Describe(Class<DragBase>& c)
{
    c.Field("m_Max", &DragBase::m_Max);
    c.Field("m_Min", &DragBase::m_Min);
}

void DragBase::Awake()
{
    if (!m_Init)
        Init();
}

void DragBase::Init()
{
    m_trans = &GetNode();
    m_parent = GetNode().Parent();
    m_camera = UIRoot::Instance ? UIRoot::Instance->m_EffectCamera : nullptr;
    m_Init = true;
}

void DragBase::OnBeginDrag(const PointerEvent& pointer)
{
    m_Offset = m_trans->AnchoredPosition() - pointer.LocalPoint(m_parent);
}

void DragBase::OnDrag(const PointerEvent& pointer)
{
    const Vec2 wanted = pointer.LocalPoint(m_parent) + m_Offset;
    // With m_Max.x at 320, a wanted x of 350 becomes 320.
    m_NowPos = {Clamp(wanted.x, m_Min.x, m_Max.x), Clamp(wanted.y, m_Min.y, m_Max.y)};
    m_trans->SetAnchoredPosition(m_NowPos);
}

} // namespace lk
