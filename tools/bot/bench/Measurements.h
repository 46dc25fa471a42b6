#pragma once

#include "app/Options.h"

namespace lk {

class Samples;

// One run of the game under the bench. Each measurement below makes a game, so it needs a process of its own.
struct BenchRun {
    Options options;
    // Ends the walk after that many goals.
    std::optional<int> steps;
    Samples& samples;
};

// The walk as `bot walk` plays it: its speed.
void MeasureWalk(const BenchRun& run);
// The walk frame by frame: what each screen costs, and each entry into a room.
void MeasureFrames(const BenchRun& run);
// The walk drawn, with rounds through each chapter's rooms once it has seen them all: the memory.
void MeasureMemory(const BenchRun& run);
// The real window, left alone in the room where the save stands: its share of a core.
void MeasureStillWindow(const BenchRun& run);

// Starts the game itself, and the bare window, and times them to their first picture. These need a display.
void MeasureStart(const BenchRun& run);
void MeasureBareWindow(const BenchRun& run);

} // namespace lk
