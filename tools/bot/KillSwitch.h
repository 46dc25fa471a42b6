#pragma once

#include "bot/Player.h"

namespace lk {

// Ends the process by SIGKILL at a chosen moment, in a way that can be repeated.
//
// The save writer wakes by the real clock, which on the virtual one is once in minutes of play: a kill from outside
// would seldom find a save from the middle of a scene. So the switch has the writer keep pace with the game.
class KillSwitch : public Object {
public:
    // A moment is a frame that changes a record, or a turn of the writer in an unlock delay, which changes none.
    // Writing is a series of file operations (create, rename): the kill follows the `operation`th, or else the last.
    KillSwitch(Player& player, int moment, std::optional<int> operation);

private:
    void OnFrame();
    [[noreturn]] void Kill() const;

    int m_Moment;
    int m_TurnsInUnlocks = 0;
    std::optional<int> m_Operation;
    Clock::Elapsed m_LastWrite{0};
};

} // namespace lk
