#include "chapters/late/KnotSwing.h"

#include <cmath>
#include <cstdlib>

namespace lk {

void KnotSwing::Advance(float seconds)
{
    angle += static_cast<float>(direction) * speed * seconds;
    if (angle > static_cast<float>(limit))
        direction = -1;
    else if (angle < static_cast<float>(-limit))
        direction = 1;
}

KnotSwing::Outcome KnotSwing::TryMove(int nextMark)
{
    if (knots >= kKnots)
        return Outcome::Refused;
    // Whole degrees, cut towards zero: 35.9 against a mark at 30 is 5 off, and a hit.
    const int off = static_cast<int>(std::trunc(angle - static_cast<float>(mark)));
    mark = nextMark;
    direction = 1;
    if (std::abs(off) > tolerance) {
        knots = 0;
        return Outcome::Missed;
    }
    return ++knots >= kKnots ? Outcome::Held : Outcome::Tied;
}

} // namespace lk
