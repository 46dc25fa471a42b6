#pragma once

#include "puzzle/locks/Outcome.h"

#include <vector>

namespace lk {

// The rules of the panel on the door of 404 that night: tiles that can each be mirrored left to right and turned
// upside down, in four overlapping groups laid out two by two. A frame picks a group; a flip turns all of its tiles.
struct DoorTiles {
    enum class Arrow { Up, Down, Left, Right };
    enum class Axis { LeftRight, UpsideDown };

    std::vector<std::vector<int>> groups;
    std::vector<int> mirrored;
    std::vector<int> upsideDown;
    std::vector<int> mirroredStart;
    std::vector<int> upsideDownStart;
    std::vector<int> mirroredGoal;
    std::vector<int> upsideDownGoal;
    int chosen = 0;

    // Ten random flips of random groups, drawn again until each goal has a tile turned.
    static void DrawGoal(DoorTiles& tiles);

    // The frame moves within the two by two; at an edge it stays.
    Outcome TryMove(Arrow arrow);
    Outcome Flip(Axis axis);
    bool IsSolved() const { return mirrored == mirroredGoal && upsideDown == upsideDownGoal; }
    // Each turn returns to its own start.
    void Reset();
};

} // namespace lk
