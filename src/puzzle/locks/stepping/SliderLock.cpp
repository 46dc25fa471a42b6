/*
 * Places sliding parts by their step, counted from where the scene has them. CloseInit zeroes
 * m_MyKey and records the starting positions, which SlidePart needs, so it must run before the
 * first slide.
 */
#include "puzzle/locks/stepping/SliderLock.h"

#include "engine/tween/NodeTweens.h"

namespace lk {

void SliderLock::Describe(Class<SliderLock>& c)
{
    c.Field("m_MoveTrans", &SliderLock::m_MoveTrans);
    c.Field("m_Distance", &SliderLock::m_Distance);
}

void SliderLock::OpenInit()
{
    for (int part = 0; part < std::ssize(m_Key); ++part) {
        Node& node = *m_MoveTrans.at(part);
        node.SetAnchoredPosition(node.AnchoredPosition() + m_Distance * Vec2(m_Key[part]));
    }
    LockBase::OpenInit();
}

void SliderLock::CloseInit()
{
    m_MyKey.assign(m_Key.size(), 0);
    for (const Ref<Node>& part : m_MoveTrans)
        m_RegionPos.push_back(part->AnchoredPosition());
    LockBase::CloseInit();
}

Tween SliderLock::SlidePart(int part, Seconds time)
{
    const Ref<Node> node = m_MoveTrans.at(part);
    tween::Complete(node);
    // Measured from the start, not from the current position: with m_Distance (40, 0), step 3 is
    // always 120 to the right of it.
    return Move(tween::MoveAnchored(node, m_RegionPos.at(part) + m_Distance * Vec2(m_MyKey.at(part)), time));
}

} // namespace lk
