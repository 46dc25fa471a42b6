#pragma once

#include <cstdint>

// The game's only source of chance: the same seed and the same input give the same game. Main thread only.
namespace lk::Random {

void Seed(std::uint64_t seed);

// From min up to but not including max; min when the range is empty.
int Range(int min, int max);

// From min to max, both included.
float Range(float min, float max);

} // namespace lk::Random
