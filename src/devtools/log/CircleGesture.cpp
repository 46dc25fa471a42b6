#include "devtools/log/CircleGesture.h"

#include <numbers>

namespace lk::Zentor::Develope {

namespace {

// A shorter move has no heading to speak of.
constexpr float kShortestStep = 10;
constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

} // namespace

bool CircleGesture::MoveTo(Vec2 point)
{
    if (!m_Point)
        m_Point = point;
    const Vec2 step = point - *m_Point;
    if (glm::length(step) < kShortestStep)
        return false;

    // Doubling back, as in rubbing a card, starts the count again.
    const float along = glm::dot(m_Heading, step);
    const float across = m_Heading.x * step.y - m_Heading.y * step.x;
    m_Turned = along > 0 ? m_Turned + std::atan2(across, along) : 0;
    m_Heading = step;
    m_Point = point;

    if (std::abs(m_Turned) < kFullTurn * m_Circles)
        return false;
    Reset();
    return true;
}

} // namespace lk::Zentor::Develope
