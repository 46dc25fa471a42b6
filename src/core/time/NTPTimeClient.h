#pragma once

#include "engine/base/Callback.h"

#include <string>

namespace lk {

// Asks all the SNTP hosts of the settings "time.ntpUrl_cn" or "time.ntpUrl_en" at once, pass after pass, until the
// server time is agreed. A host may carry a port, as in "localhost:1123".
namespace NTPTimeClient {

void GetTimeAsync();

} // namespace NTPTimeClient

namespace RequestNtp {

// Runs GetTime on a thread of its own, then completes on the main thread.
void AsyncStart(std::string ntpUrl, Action completion);

// One exchange, on the calling thread. True when it sent a time on to the main thread.
bool GetTime(const std::string& ntpUrl);

} // namespace RequestNtp

} // namespace lk
