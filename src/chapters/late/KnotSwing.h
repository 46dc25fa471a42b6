#pragma once

namespace lk {

// A pointer swings to and fro across a dial; a press within a few degrees of the mark ties one more knot, a miss
// unties them all. Three knots in a row hold the cupboard shut. Every press draws a new mark, and the pointer swings
// on.
struct KnotSwing {
    static constexpr int kKnots = 3;

    enum class Outcome { Refused, Tied, Missed, Held };

    float speed = 100; // degrees a second
    int limit = 60;    // of the swing, either side
    int tolerance = 5; // degrees
    float angle = 0;
    int direction = 1; // 1 as the angle grows, -1 as it shrinks
    int mark = 0;
    int knots = 0;

    void Advance(float seconds);
    // `nextMark` is the mark drawn after this press, from -limit up to limit - 1.
    Outcome TryMove(int nextMark);
};

} // namespace lk
