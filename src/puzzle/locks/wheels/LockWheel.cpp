/*
 * A slide carries the strip by one item space, then SetIndex redraws the value and puts the strip
 * back at zero for the next slide.
 */
#include "puzzle/locks/wheels/LockWheel.h"

#include "engine/tween/NodeTweens.h"

namespace lk {

void LockWheel::Describe(Class<LockWheel>& c)
{
    c.Field("m_MoveTrans", &LockWheel::m_MoveTrans);
}

void LockWheel::SetIndex(int index)
{
    Draw(index);
    if (m_MoveTrans)
        m_MoveTrans->SetAnchoredPosition({0, 0});
}

Tween LockWheel::SlideTo(int index, Vec2 itemSpace)
{
    if (!m_MoveTrans)
        return {};
    tween::Complete(m_MoveTrans);
    return tween::MoveAnchored(m_MoveTrans, itemSpace, m_SliderSpeed).OnComplete({this, [this, index] {
                                                                                      SetIndex(index);
                                                                                  }});
}

void LockWheel::PlaceNext(Ref<Node> next, bool slides, Vec2 itemSpace)
{
    next->SetActive(slides);
    // With an item space of (0, 100) the next face waits at (0, -100), so the slide brings it to
    // (0, 0).
    if (slides)
        next->SetAnchoredPosition(-itemSpace);
}

} // namespace lk
