#pragma once

#include "pack/source/ContentError.h"

#include <atomic>
#include <thread>

namespace lk::pack {

// Calls `work` for each item, on all cores. What it throws goes to `errors`.
template <class Items, class Work>
void ForEachInParallel(Items&& items, Errors& errors, Work work)
{
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> threads(
        std::min<size_t>(items.size(), std::max(1u, std::thread::hardware_concurrency())));
    for (std::jthread& thread : threads) {
        thread = std::jthread([&] {
            for (size_t i = 0; (i = next++) < items.size();)
                errors.Catch([&] { work(items[i]); });
        });
    }
}

} // namespace lk::pack
