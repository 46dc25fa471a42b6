/*
 * Moves two pictures to the left each frame and puts one that has passed the limit behind the
 * other. Both new positions come from where the pictures stood before the frame.
 */
#include "puzzle/anim/loops/LoopMove.h"

#include "engine/ui/graphics/Image.h"

namespace lk {

void LoopMove::Describe(Class<LoopMove>& c)
{
    c.Field("m_MoveImage", &LoopMove::m_MoveImage);
    c.Field("m_LoopMoveDirection", &LoopMove::m_LoopMoveDirection);
    c.Field("m_MinPoint", &LoopMove::m_MinPoint);
    c.Field("m_Speed", &LoopMove::m_Speed);
    c.Field("m_Interval", &LoopMove::m_Interval);
}

void LoopMove::Update()
{
    if (m_LoopMoveDirection != LoopMoveDirection::LoopMoveDirectionLeft)
        return;

    const auto next = [this](const Node& picture, const Node& other) {
        Vec2 position = picture.AnchoredPosition();
        position.x -= m_Speed * Clock::Delta().count();
        // With a limit of -800, a width of 800 and an interval of 10, a picture reaching -801
        // beside one at 9 goes to 9 + 800 + 10 = 819.
        if (position.x < m_MinPoint)
            position.x = other.AnchoredPosition().x + other.Size().x + static_cast<float>(m_Interval);
        return position;
    };
    Node& first = m_MoveImage.at(0)->GetNode();
    Node& second = m_MoveImage.at(1)->GetNode();
    // Kept until the second is placed, which still needs the first's old position.
    const Vec2 firstPosition = next(first, second);
    second.SetAnchoredPosition(next(second, first));
    first.SetAnchoredPosition(firstPosition);
}

} // namespace lk
