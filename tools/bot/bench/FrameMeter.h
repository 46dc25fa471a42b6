#pragma once

#include "bot/Player.h"
#include "bot/bench/Stopwatch.h"
#include "engine/render/DrawList.h"

namespace lk {

// Does after each of the player's frames what the window would, short of drawing, and tells what the frame cost the
// main thread. What the player does between frames is not counted.
class FrameMeter : public Object {
public:
    struct Cost {
        // The update and the draw list.
        Milliseconds time{};
        std::int64_t allocations = 0;
        std::size_t drawCalls = 0;
        // The window would have drawn this frame.
        bool changed = false;
    };

    FrameMeter(Player& player, std::function<void(const Cost&, const DrawList&)> report);

private:
    void Begin();
    void End();

    Player& m_Player;
    std::function<void(const Cost&, const DrawList&)> m_Report;
    Stopwatch m_Stopwatch;
    std::int64_t m_AllocationsAtStart = 0;
    DrawList m_Shown;
};

} // namespace lk
