#pragma once

#include "engine/base/Ref.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

// Small things that the lock families share.
namespace lk {

// The entry, or none if the list is too short.
template <class T>
Ref<T> PartAt(const std::vector<Ref<T>>& parts, int index)
{
    return index >= 0 && index < std::ssize(parts) ? parts[index] : Ref<T>();
}

// A part of a lock, followed by those of its copies in the room view that exist.
template <class T, class... Lists>
std::vector<Ref<T>> WithCopies(int index, const std::vector<Ref<T>>& parts, const Lists&... copies)
{
    std::vector<Ref<T>> all{parts.at(index), PartAt(copies, index)...};
    std::erase_if(all, [](const Ref<T>& part) { return !part; });
    return all;
}

// Steps a value on, from the last back to 0, and returns it.
inline int Cycle(int& value, std::size_t count)
{
    if (count == 0)
        throw std::out_of_range("A part of a lock has no values to step through");
    return value = (value + 1) % static_cast<int>(count);
}

// Whether the key agrees with all of `start`. What it has beyond that does not count.
inline bool StartsWith(const std::vector<int>& key, const std::vector<int>& start)
{
    return std::ranges::mismatch(key, start).in2 == start.end();
}

} // namespace lk
