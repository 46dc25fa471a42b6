#pragma once

#include <chrono>

namespace lk {

// Times a piece of work for the log. It reads the machine's clock, so nothing in the game may depend on it.
class Stopwatch {
public:
    auto ElapsedMilliseconds() const { return (Clock::now() - m_Start) / std::chrono::milliseconds(1); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point m_Start = Clock::now();
};

} // namespace lk
