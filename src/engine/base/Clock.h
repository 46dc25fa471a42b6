#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace lk {

using namespace std::chrono_literals;

using Seconds = std::chrono::duration<float>;

// A count of frames, a type of its own so that it is never taken for seconds.
enum class Frames : int {};

// The only source of time for the game. Tests and the bot run it virtually.
namespace Clock {

using Elapsed = std::chrono::duration<double>;
using WallTime = std::chrono::system_clock::time_point;

// Game time: it follows the time scale.
Elapsed Now();
Seconds Delta();
float TimeScale();
void SetTimeScale(float scale);

// Time since start-up, whatever the time scale. Any thread may read it.
Elapsed RealTime();
Seconds RealDelta();

std::int64_t FrameCount();

// The calendar, and how far local time is ahead of UTC at a given moment. Any thread may read them.
WallTime Wall();
std::chrono::seconds ZoneOffset(WallTime at);

// From now on real time and the calendar move only with the frames, starting at the given date.
// Work done on other threads (loading, decoding) must then be waited for, so that runs repeat exactly.
void MakeVirtual(WallTime start, std::chrono::seconds zoneOffset);
bool IsVirtual();

// Called by the frame loop.
void Advance(Seconds realDelta);

} // namespace Clock

} // namespace lk
