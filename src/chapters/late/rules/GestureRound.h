#pragma once

#include <vector>

namespace lk {

// The puppets show a row of gestures, and the player makes them again in the same order. The row is judged once,
// when the last press makes it as long as the one shown; a press beyond that is refused, however fast it comes.
struct GestureRound {
    enum class Press { Recorded, Right, Wrong, Refused };

    std::vector<int> shown;
    std::vector<int> pressed;
    int gestures = 0;

    Press TryPress(int gesture)
    {
        if (gesture < 0 || gesture >= gestures || pressed.size() >= shown.size())
            return Press::Refused;
        pressed.push_back(gesture);
        if (pressed.size() < shown.size())
            return Press::Recorded;
        return pressed == shown ? Press::Right : Press::Wrong;
    }

    void Again() { pressed.clear(); }
};

} // namespace lk
