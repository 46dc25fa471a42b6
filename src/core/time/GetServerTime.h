#pragma once

#include "engine/scene/Routine.h"

#include <cstdint>

// The trusted clock. The device clock at start-up stands in until two time sources agree; the agreed time then holds
// for the rest of the process. Game code reads it through Tools. Main thread only.
namespace lk::GetServerTime {

constexpr int CST_Offset = 28800;

// Starts once; later calls do nothing.
void DataStandardTime();

// The stored time, in Unix seconds; 0 before the start.
std::int64_t NTPServerTime();
// The stored time plus the whole seconds since it was stored.
std::int64_t Now();
bool IsGetServerTime();
// The device's zone in whole hours, as seconds. Once positive it is remembered for good.
int UTC_Offset();
// The same as the preferences have it.
int StoredUtcOffset();

std::int64_t LocalTime();
bool HaveNetWork();

// Waits for the network, then starts both kinds of source.
Routine IEGetHttpTime();
void GetHttpTime();
void GetNtpTime();

void SetGetTime(std::int64_t seconds);
void SetServerTimeOk();

} // namespace lk::GetServerTime
