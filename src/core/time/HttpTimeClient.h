#pragma once

#include "engine/base/Callback.h"

#include <cstdint>
#include <string>

namespace lk {

// Asks the HTTPS time endpoints whose hosts are set under "time.http", one at a time and round and round, until the
// server time is agreed.
namespace HttpTimeClient {

void GetHttpTimeAsync();

} // namespace HttpTimeClient

namespace RequestParseTime {

// Reports the endpoint's time, if it gives one, and then completes whatever the outcome.
void RequestTimeAsync(const std::string& url, Action completion);

// The Unix time in a reply from that address; 0 when it holds none.
std::int64_t ParseText(std::string_view url, std::string_view text);

} // namespace RequestParseTime

} // namespace lk
