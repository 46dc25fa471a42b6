#pragma once

#include "engine/base/Math.h"

#include <optional>

namespace lk::Zentor::Develope {

// Notices a finger that goes round and round, either way, without lifting.
class CircleGesture {
public:
    explicit CircleGesture(int circles)
        : m_Circles(circles)
    {
    }

    // True at the move that completes the last circle.
    bool MoveTo(Vec2 point);
    void Reset() { *this = CircleGesture(m_Circles); }

private:
    int m_Circles;
    std::optional<Vec2> m_Point;
    Vec2 m_Heading{0};
    float m_Turned = 0; // in radians
};

} // namespace lk::Zentor::Develope
