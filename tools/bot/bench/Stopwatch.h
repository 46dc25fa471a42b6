#pragma once

#include <chrono>

namespace lk {

using Milliseconds = std::chrono::duration<double, std::milli>;

// Times the main thread. What it waits for the disk or for another thread counts; what it waits for a core that
// other programs are using does not.
class Stopwatch {
public:
    Stopwatch();
    Milliseconds Elapsed() const;

private:
    std::chrono::steady_clock::time_point m_Start;
};

} // namespace lk
