#pragma once

#include "puzzle/locks/stepping/ShuttleBoard.h"
#include "puzzle/locks/stepping/SliderLock.h"

namespace lk {

// Weights on one winch. A tap moves one a notch the way that the winch runs; tapping one that is at the end of its
// travel reverses the winch for all. Leave each at its answer, from 0 up to m_MaxKey itself.
class LockMoveBackBase : public SliderLock {
public:
    static void Describe(Class<LockMoveBackBase>& c) { c.Field("UpOrDown", &LockMoveBackBase::UpOrDown); }

    ShuttleBoard Board() const { return {m_MyKey, m_MaxKey, UpOrDown}; }

private:
    static constexpr Seconds kSlideTime = 100ms;

    Outcome Btn_TriggerClick(int part) override
    {
        ShuttleBoard board = Board();
        const Outcome outcome = board.TryMove(part);
        m_MyKey = board.heights;
        UpOrDown = board.way;
        SlidePart(part, kSlideTime);
        return outcome;
    }

    int UpOrDown = 1;
};

} // namespace lk
