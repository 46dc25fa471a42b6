#include "engine/base/Random.h"

#include <algorithm>
#include <random>

namespace lk::Random {

namespace {

// The standard fixes this generator's numbers but not its distributions', so the ranges are cut by hand.
std::mt19937_64& Generator()
{
    static std::mt19937_64 generator;
    return generator;
}

} // namespace

void Seed(std::uint64_t seed)
{
    Generator().seed(seed);
}

int Range(int min, int max)
{
    if (max <= min)
        return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Generator()() % span));
}

float Range(float min, float max)
{
    constexpr std::uint64_t kSteps = (1 << 24) - 1;
    return std::lerp(min, max, static_cast<float>(Generator()() & kSteps) / kSteps);
}

} // namespace lk::Random
