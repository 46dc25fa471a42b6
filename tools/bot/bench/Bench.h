#pragma once

#include "app/Options.h"

namespace lk {

struct BenchOptions {
    // How many times each time is taken.
    int runs = 5;
    // Ends the walks after that many goals.
    std::optional<int> steps;
    // One group of figures: "frames", "window" or "memory".
    std::optional<std::string> only;
    // Lists under each figure that many of the screens or rooms in which it is highest.
    int places = 0;
};

// Measures the game and prints a line of `name value unit` for each figure. It plays new games in folders of its
// own, so the data folder of the options is not touched. The process must not have started a game.
void RunBench(const Options& options, const BenchOptions& bench);

} // namespace lk
