#pragma once

#include "engine/base/Random.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

// Random picks. They draw from the engine's source, so that a seed repeats them.
namespace lk {

class IWeight {
public:
    virtual ~IWeight() = default;
    virtual int GetWeight() const = 0;
};

namespace ExtendMethods {

// From the system's strong source, for seeding a generator of one's own.
int GetRandomSeed();
// From min up to but not including max.
float Range(std::mt19937& generator, float min, float max);
int Range(std::mt19937& generator, int min, int max);

// A whole number from the smaller of two texts up to but not including the larger.
int RandStr2Int(const std::vector<std::string>& bounds);
float RandStr2Float(const std::vector<std::string>& bounds);

template <class T>
T GetRandElement(const std::vector<T>& list)
{
    return list.empty() ? T() : list[Random::Range(0, static_cast<int>(list.size()))];
}

// Up to `num` elements, no two of them equal.
template <class T>
std::vector<T> GetRandElement(const std::vector<T>& list, int num)
{
    std::vector<T> picks;
    const auto isNew = [&picks](const T& element) { return std::ranges::find(picks, element) == picks.end(); };
    while (std::ssize(picks) < num && std::ranges::any_of(list, isNew)) {
        std::size_t index = Random::Range(0, static_cast<int>(list.size()));
        while (!isNew(list[index]))
            index = (index + 1) % list.size();
        picks.push_back(list[index]);
    }
    return picks;
}

template <class T>
std::vector<T> GetRandElementAndRemove(std::vector<T>& list, int num)
{
    const std::vector<T> picks = GetRandElement(list, num);
    for (const T& pick : picks)
        list.erase(std::ranges::find(list, pick));
    return picks;
}

// The index of a weighted pick among IWeights or pointers to them; with no weight at all, of the first.
template <class T>
std::size_t DrawByWeight(const std::vector<T>& list)
{
    std::vector<int> sums;
    for (const T& element : list) {
        const int weight = std::invoke(&IWeight::GetWeight, element);
        sums.push_back((sums.empty() ? 0 : sums.back()) + std::max(weight, 0));
    }
    return (std::ranges::upper_bound(sums, Random::Range(0, sums.back())) - sums.begin()) % list.size();
}

template <class T>
std::optional<T> GetRandElementByWeight(const std::vector<T>& list)
{
    return list.empty() ? std::nullopt : std::optional(list[DrawByWeight(list)]);
}

// With replacement.
template <class T>
std::vector<T> GetRandElementByWeight(const std::vector<T>& list, int count)
{
    std::vector<T> picks;
    while (!list.empty() && std::ssize(picks) < count)
        picks.push_back(list[DrawByWeight(list)]);
    return picks;
}

// Without replacement. The caller's list stays as it is.
template <class T>
std::vector<T> GetRandElementByWeightAndRemove(std::vector<T> list, int num)
{
    std::vector<T> picks;
    while (!list.empty() && std::ssize(picks) < num) {
        const auto pick = list.begin() + DrawByWeight(list);
        picks.push_back(*pick);
        list.erase(pick);
    }
    return picks;
}

} // namespace ExtendMethods

namespace EngineExtensions {

// From the first of two values to the second, both included.
std::int64_t ToRandomValue(const std::vector<std::int64_t>& bounds);
std::int64_t ToRandomValue(const std::vector<std::string>& bounds);

// Swaps each element with a random one, which favours some orders. Tools::RandomSortList is uniform.
template <class T>
void RandomSortList(std::vector<T>& list)
{
    for (T& element : list)
        std::swap(element, list[Random::Range(0, static_cast<int>(list.size()))]);
}

} // namespace EngineExtensions

} // namespace lk
