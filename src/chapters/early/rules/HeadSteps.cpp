/*
 * Moves one doll a step per tap, either bouncing between the ends or wrapping round to the bottom.
 */
#include "chapters/early/rules/HeadSteps.h"

namespace lk {

Outcome HeadSteps::TryMove(int doll)
{
    if (doll < 0 || doll >= std::ssize(steps) || count < 2)
        return Outcome::Refused;
    down.resize(steps.size(), false);
    int& step = steps[doll];
    if (!rebound) {
        step = (step + 1) % count;
        return Outcome::Moved;
    }
    // With a count of 3, taps from the bottom give 1, 2, 1, 0: the direction turns on reaching an
    // end, so no tap is lost there.
    if (down[doll]) {
        --step;
        if (step <= 0) {
            step = 0;
            down[doll] = false;
        }
    } else {
        ++step;
        if (step >= count - 1) {
            step = count - 1;
            down[doll] = true;
        }
    }
    return Outcome::Moved;
}

void HeadSteps::Reset(std::vector<int> start)
{
    steps = std::move(start);
    down.assign(steps.size(), false);
}

} // namespace lk
