/*
 * Advance drives both game time, which is scaled, and virtual time, which takes the unscaled
 * delta. Virtual time is summed in every frame, but RealTime, Wall and ZoneOffset use it only
 * after MakeVirtual and ask the system before that. The state behind those three is atomic so that
 * other threads can read it; the rest is plain variables.
 */
#include "engine/base/Clock.h"

#include <algorithm>
#include <atomic>
#include <ctime>

namespace lk::Clock {

namespace {

Elapsed gameTime{0};
Seconds gameDelta{0};
Seconds realDelta{0};
float timeScale = 1;
std::int64_t frameCount = 0;

std::atomic<bool> isVirtual = false;
std::atomic<Elapsed> virtualTime{Elapsed(0)};
std::atomic<WallTime> virtualStart{WallTime()};
std::atomic<std::chrono::seconds> virtualZone{0s};

} // namespace

Elapsed Now()
{
    return gameTime;
}

Seconds Delta()
{
    return gameDelta;
}

float TimeScale()
{
    return timeScale;
}

void SetTimeScale(float scale)
{
    timeScale = std::max(scale, 0.0f);
}

Elapsed RealTime()
{
    static const auto processStart = std::chrono::steady_clock::now();
    return isVirtual ? virtualTime.load() : Elapsed(std::chrono::steady_clock::now() - processStart);
}

Seconds RealDelta()
{
    return realDelta;
}

std::int64_t FrameCount()
{
    return frameCount;
}

WallTime Wall()
{
    if (!isVirtual)
        return std::chrono::system_clock::now();
    return virtualStart.load() + std::chrono::duration_cast<WallTime::duration>(virtualTime.load());
}

std::chrono::seconds ZoneOffset(WallTime at)
{
    if (isVirtual)
        return virtualZone;
    const std::time_t time = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    localtime_r(&time, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

void MakeVirtual(WallTime start, std::chrono::seconds zoneOffset)
{
    // Wall adds the virtual time back: with 5 s already counted, a start of 12:00:00 is stored as
    // 11:59:55.
    virtualStart = start - std::chrono::duration_cast<WallTime::duration>(virtualTime.load());
    virtualZone = zoneOffset;
    // Set last, so a thread that sees the flag also sees the start and zone.
    isVirtual = true;
}

bool IsVirtual()
{
    return isVirtual;
}

void Advance(Seconds delta)
{
    realDelta = delta;
    gameDelta = delta * timeScale;
    gameTime += gameDelta;
    virtualTime = virtualTime.load() + delta;
    ++frameCount;
}

} // namespace lk::Clock
