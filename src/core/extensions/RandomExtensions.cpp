#include "core/extensions/RandomExtensions.h"

#include "core/Log.h"
#include "core/crypto/Crypto.h"
#include "core/extensions/ListExtensions.h"
#include "core/extensions/TextExtensions.h"

#include <cstring>

namespace lk {

namespace {

int DrawBetween(const std::vector<std::string>& bounds, std::string_view caller)
{
    if (bounds.size() != 2)
        Log::e(fmt::format("{} 遇到长度不为2的数组 {}", caller, bounds.size()));
    const int a = EngineExtensions::ToInt(bounds.at(0));
    const int b = EngineExtensions::ToInt(bounds.at(1));
    return Random::Range(std::min(a, b), std::max(a, b));
}

} // namespace

int ExtendMethods::GetRandomSeed()
{
    int seed = 0;
    std::memcpy(&seed, Crypto::RandomBytes(sizeof seed).data(), sizeof seed);
    return seed;
}

float ExtendMethods::Range(std::mt19937& generator, float min, float max)
{
    return min + std::uniform_real_distribution<float>()(generator) * (max - min);
}

int ExtendMethods::Range(std::mt19937& generator, int min, int max)
{
    return min < max ? std::uniform_int_distribution(min, max - 1)(generator) : min;
}

int ExtendMethods::RandStr2Int(const std::vector<std::string>& bounds)
{
    return DrawBetween(bounds, "RandStr2Int");
}

float ExtendMethods::RandStr2Float(const std::vector<std::string>& bounds)
{
    return static_cast<float>(DrawBetween(bounds, "RandStr2Float"));
}

std::int64_t EngineExtensions::ToRandomValue(const std::vector<std::int64_t>& bounds)
{
    if (bounds.size() != 2) {
        Log::e("==数组长度不够或者为空");
        return 0;
    }
    const auto [low, high] = std::minmax(bounds[0], bounds[1]);
    const long double drawn = Random::Range(static_cast<float>(low), static_cast<float>(high) + 1);
    return static_cast<std::int64_t>(std::clamp<long double>(drawn, low, high));
}

std::int64_t EngineExtensions::ToRandomValue(const std::vector<std::string>& bounds)
{
    return ToRandomValue(ExtendMethods::Select(bounds, [](const std::string& text) { return ToLong(text); }));
}

} // namespace lk
