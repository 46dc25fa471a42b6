#include "bot/bench/Stopwatch.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace lk {

namespace {

// Zero on a kernel that does not keep count.
std::chrono::nanoseconds TimeQueuedForACore()
{
    static const int file = open("/proc/self/schedstat", O_RDONLY | O_CLOEXEC);
    std::array<char, 96> text{};
    long long queued = 0;
    if (pread(file, text.data(), text.size() - 1, 0) > 0)
        std::sscanf(text.data(), "%*s %lld", &queued);
    return std::chrono::nanoseconds(queued);
}

// A reading with no wait for a core between its two halves.
std::chrono::steady_clock::time_point Now()
{
    while (true) {
        const auto queued = TimeQueuedForACore();
        const auto now = std::chrono::steady_clock::now();
        if (queued == TimeQueuedForACore())
            return now - queued;
    }
}

} // namespace

Stopwatch::Stopwatch()
    : m_Start(Now())
{
}

Milliseconds Stopwatch::Elapsed() const
{
    return Now() - m_Start;
}

} // namespace lk
